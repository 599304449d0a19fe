#include "masters/Fine.h"

#include "vouchers/Voucher.h"
