/*
 * Passes an IoError's message to the modal error box.
 */
#include "toolkit/guarded.h"

#include "toolkit/msgbox.h"

void showIoError(const IoError &error)
{
    msgbox::error(error.message());
}
