#include "shell/MDI.h"

#include "masters/Fine.h"
#include "tst_x.moc"
