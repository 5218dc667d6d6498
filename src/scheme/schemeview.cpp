#include "scheme/schemeview.h"

#include "lab/formlb.h"

SchemeView::SchemeView(TFormLB &form) : QObject(&form), m_form(form) {}

void SchemeView::PimplClick() {}
void SchemeView::Pos() {}
void SchemeView::resetRegisterDisplay() {}
void SchemeView::ShowBlockHint() {}
