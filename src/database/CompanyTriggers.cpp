#include "CompanyTriggers.h"

namespace CompanyTriggers {

QStringList names()
{
    return {};
}

void install(const Db& db)
{
    Q_UNUSED(db);
}

} // namespace CompanyTriggers
