#include "scheme/schemeview.h"

void SchemeView::BitBtn1Click() {}
