#include "common/ItemReferences.h"

#include "common/MasterSavers.h"
#include "common/ReusedLookup.h"
#include "common/SourceRow.h"

#include <QDateTime>

using ReusedLookup::firstRow;
using ReusedLookup::firstValue;

namespace {

const QString kColours = QStringLiteral("COLOR");
const QString kHsn = QStringLiteral("HSN");

// The date a missing date of the source stands for, day 0 of the program's calendar.
QDateTime dayZero()
{
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

} // namespace

ItemReferences::ItemReferences(Ui& ui, const Db& target, const Db& source)
    : m_ui(ui), m_target(target), m_source(source)
{
}

qint32 ItemReferences::reference(qint32 sourceID)
{
    if (sourceID == 0)
        return 0;
    const std::optional<QSqlRecord> entry =
        firstRow(m_source, QStringLiteral("SELECT * FROM Reference WHERE Ref_ID = ?"), {sourceID});
    if (!entry)
        return 0;
    const SourceRow source(*entry);
    const QVariant found =
        firstValue(m_target, QStringLiteral("SELECT Ref_ID FROM Reference WHERE Particular = ? AND Ref = ? ORDER BY Ref_ID"),
                   {source.text(QStringLiteral("Particular")), source.text(QStringLiteral("Ref"))});
    if (found.isValid())
        return found.toInt();
    return copy(*entry);
}

qint32 ItemReferences::copy(const QSqlRecord& entry)
{
    const SourceRow source(entry);
    const qint32 sourceID = source.number(QStringLiteral("Ref_ID"));
    up_SaveMasterReferenceParams p;
    // A parent that is the entry itself marks one of the program's own entries, not a parent;
    // a line of parents that comes back to an entry being copied is cut there.
    const qint32 parent = source.number(QStringLiteral("Father"));
    if (parent != 0 && parent != sourceID && !m_copying.contains(parent)) {
        m_copying.insert(sourceID);
        try {
            p.Father = reference(parent);
        } catch (...) {
            m_copying.remove(sourceID);
            throw;
        }
        m_copying.remove(sourceID);
    }
    p.Ref = source.text(QStringLiteral("Ref"));
    p.Particular = source.text(QStringLiteral("Particular"));
    p.UniField = source.text(QStringLiteral("UniField"));
    p.RF1 = source.text(QStringLiteral("RF1"));
    p.RF2 = source.text(QStringLiteral("RF2"));
    p.RF3 = source.text(QStringLiteral("RF3"));
    p.RF4 = source.text(QStringLiteral("RF4"));
    p.GroupCode = source.number(QStringLiteral("GroupCode"));
    p.LID1 = source.number(QStringLiteral("LID1"));
    p.SzRange = source.text(QStringLiteral("SzRange"));
    double* numbers[] = {&p.D1, &p.D2, &p.D3, &p.D4, &p.D5, &p.D6, &p.D7, &p.D8};
    for (int i = 0; i < 8; ++i)
        *numbers[i] = source.real(QStringLiteral("D%1").arg(i + 1));
    const QDateTime wef = source.dateTime(QStringLiteral("wefDate"));
    p.wefDate = wef.isValid() ? wef : dayZero();
    // A refused copy ends the item: nothing is saved with a 0 in place of the entry.
    const qint32 key = Modulemetro::SaveMasterReference(m_ui, m_target, p);
    if (key == 0)
        throw Refused{};
    return key;
}

qint32 ItemReferences::colour(qint32 sourceID)
{
    if (sourceID == 0)
        return 0;
    const std::optional<QSqlRecord> entry =
        firstRow(m_source, QStringLiteral("SELECT LupSource, LupResult FROM LookupQel WHERE LookupID = ?"), {sourceID});
    if (!entry)
        return 0;
    const SourceRow source(*entry);
    const QString text = source.text(QStringLiteral("LupSource"));
    // Only the colour list: a size or any other list may hold the same text.
    const QVariant found = firstValue(
        m_target, QStringLiteral("SELECT LookupID FROM LookupQel WHERE LupCode = ? AND LupSource = ? ORDER BY LookupID"),
        {kColours, text});
    if (found.isValid())
        return found.toInt();
    const QVariant key = firstValue(
        m_target, QStringLiteral("INSERT INTO LookupQel (LupCode, LupSource, LupResult) VALUES (?, ?, ?) RETURNING LookupID"),
        {kColours, text, source.value(QStringLiteral("LupResult"))});
    if (!key.isValid())
        throw DbError(QStringLiteral("-1"), QStringLiteral("The new colour's key was not returned."));
    return key.toInt();
}

void ItemReferences::hsn(qint32 hsn)
{
    if (hsn == 0
        || firstValue(m_target, QStringLiteral("SELECT 1 FROM Reference WHERE Ref = ? AND GroupCode = ?"), {kHsn, hsn}).isValid())
        return;
    if (const std::optional<QSqlRecord> entry = firstRow(
            m_source, QStringLiteral("SELECT * FROM Reference WHERE Ref = ? AND GroupCode = ? ORDER BY Ref_ID"), {kHsn, hsn}))
        copy(*entry);
}
