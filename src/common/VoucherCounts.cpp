#include "common/VoucherCounts.h"

#include "platform/Db.h"

namespace Modulemetro {

qint32 CountVouchByStatus(const Db& con, qint32 defCode, int status, const QDate& fyFrom, const QDate& fyTo)
{
    return con
        .scalar(QStringLiteral("SELECT COUNT(*) FROM Vouchers WHERE DefCode = ? AND iStatus = ? "
                               "AND Vouch_Date >= ? AND Vouch_Date < ?"),
                {defCode, status, fyFrom, fyTo.addDays(1)})
        .toInt();
}

qint32 CountVouchByStatus(const Db& con, qint32 defCode, int status)
{
    return con.scalar(QStringLiteral("SELECT COUNT(*) FROM Vouchers WHERE DefCode = ? AND iStatus = ?"), {defCode, status})
        .toInt();
}

} // namespace Modulemetro
