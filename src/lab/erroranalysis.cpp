/*
 * Gives TFormLB::ErrorAnalysis() an empty body, so a call changes nothing.
 */
#include "lab/formlb.h"

void TFormLB::ErrorAnalysis() {}
