#include "lab/formlb.h"

void TFormLB::BitBtn1_1Click() {}
