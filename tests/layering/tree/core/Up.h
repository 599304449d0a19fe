#pragma once

#include "platform/Db.h"
#include "shell/MDI.h"
