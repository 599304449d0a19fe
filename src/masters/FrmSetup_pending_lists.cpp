// Stand-ins until the master layouts and the Display in Book screen are merged in.
#include "masters/FrmSetup.h"

void FrmSetup::poplstField(qint32 defCode)
{
    (void)defCode;
}

void FrmSetup::ImportDspInBookValues() {}
