#include "masters/Fine.h"

#include "common/NumberFormat.h"
#include "core/Session.h"
#include "platform/Db.h"

#include <QString>
