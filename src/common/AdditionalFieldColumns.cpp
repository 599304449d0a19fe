#include "common/AdditionalFieldColumns.h"

namespace AdditionalFieldColumns {

namespace {

struct Owner {
    qint32 defCode;
    const char* table;
    const char* prefix;
    int count;
};

constexpr Owner kOwners[] = {
    {kMembers, "AddressBook", "AddF", 20},
    {kAccounts, "AccountsDetail", "ADF", 13},
    {kItems, "ItemDetails", "Field", 20},
};

const Owner* ownerOf(qint32 defCode)
{
    for (const Owner& o : kOwners)
        if (o.defCode == defCode)
            return &o;
    return nullptr;
}

} // namespace

QString table(qint32 defCode)
{
    const Owner* o = ownerOf(defCode);
    return o ? QString::fromLatin1(o->table) : QString();
}

int count(qint32 defCode)
{
    const Owner* o = ownerOf(defCode);
    return o ? o->count : 0;
}

QString column(qint32 defCode, int slot)
{
    const Owner* o = ownerOf(defCode);
    if (!o || slot < 1 || slot > o->count)
        return {};
    return QString::fromLatin1(o->prefix) + QString::number(slot);
}

} // namespace AdditionalFieldColumns
