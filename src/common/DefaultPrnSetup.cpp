#include "common/DefaultPrnSetup.h"

#include "platform/Db.h"

#include <QHash>

namespace Modulemetro {

bool AddDefaultPrnSetup(const Db& company, const QString& repName)
{
    static const QHash<QString, QString> layouts{
        {QStringLiteral("ACCOUNTS_ALL"), QStringLiteral("\\Accounts_All.rpt")},
    };
    const auto layout = layouts.constFind(repName.toUpper());
    if (layout == layouts.constEnd())
        return false;
    company.exec(QStringLiteral("INSERT INTO PrnSetup (RepName, Rep, TopMargin, LeftMargin) VALUES (?, ?, 0.5, 0.5)"),
                 {repName, *layout});
    return true;
}

} // namespace Modulemetro
