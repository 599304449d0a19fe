#include "ui/shell/View.h"

#include "masters/Fine.h"
#include "shell/MDI.h"

#include <QWidget>
