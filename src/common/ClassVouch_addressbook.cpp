#include "common/ClassVouch.h"

#include "common/NumberFormat.h"

#include <limits>
#include <stdexcept>

namespace {

// A member's birthday or anniversary left out is the zero date, which the birthday and
// anniversary lists (dates after 1 January 1900) pass over.
const QDate kNoDate(1899, 12, 30);

QVariant dayOrZero(const QDate& date)
{
    return (date.isValid() ? date : kNoDate).startOfDay();
}

// The server of this program keeps any length in a text column; the member's columns are
// narrow, and a value too long for one is refused rather than cut.
void checkWidths(const AddressBookRecord& r)
{
    const struct {
        const QString& value;
        int width;
        const char* column;
    } fields[] = {
        {r.sMNo, 20, "sMNo"}, {r.sMobile, 15, "Mobile"}, {r.sFName, 40, "FName"}, {r.slName, 40, "LName"},
        {r.sAdd1, 150, "Add1"}, {r.sAdd2, 50, "Add2"}, {r.sAdd3, 50, "Add3"}, {r.sPIN, 10, "PIN"},
        {r.sEmail, 30, "Email"}, {r.sRef, 30, "Ref"}, {r.sUID, 20, "UID"}, {r.sPAN, 20, "PAN"},
    };
    for (const auto& f : fields)
        if (f.value.size() > f.width)
            throw ClassVouchError(ClassVouchError::Kind::Refused,
                                  QStringLiteral("%1 is longer than %2 characters.").arg(QLatin1String(f.column)).arg(f.width));
    for (int i = 0; i < int(r.sAddF.size()); ++i)
        if (r.sAddF[size_t(i)].size() > 20)
            throw ClassVouchError(ClassVouchError::Kind::Refused,
                                  QStringLiteral("AddF%1 is longer than 20 characters.").arg(i + 1));
}

int leadingNumber(const QString& text)
{
    try {
        const std::optional<qint64> n = Modulemetro::ReadNumber(text).toScaled(0, RoundingMode::HalfEven);
        return n && *n >= 0 && *n <= std::numeric_limits<int>::max() ? int(*n) : 0;
    } catch (const std::invalid_argument&) {
        return 0;
    }
}

// The running number behind a given membership number: the digits after its last dash, or
// its last five characters.
int numberOf(const QString& sMNo)
{
    const qsizetype dash = sMNo.lastIndexOf(u'-');
    if (dash >= 0 && dash < sMNo.size() - 1)
        return leadingNumber(sMNo.mid(dash + 1));
    if (sMNo.size() >= 5)
        return leadingNumber(sMNo.right(5));
    return 0;
}

QString membershipNumber(const QDate& today, int mNo)
{
    return QStringLiteral("%1-%2").arg(today.year(), 4, 10, QLatin1Char('0')).arg(mNo, 6, 10, QLatin1Char('0'));
}

// A text left alone is stored empty: the member's columns take no NULL.
QString text(const QString& value)
{
    return value.isNull() ? QStringLiteral("") : value;
}

QVariantList columnValues(const AddressBookRecord& r)
{
    return {text(r.sMNo), text(r.sMobile), text(r.sFName), text(r.slName), text(r.sAdd1), text(r.sAdd2),
            text(r.sAdd3), text(r.sPIN), text(r.sEmail), text(r.sRef), text(r.sUID), text(r.sPAN), r.lCatID,
            dayOrZero(r.dDoB), dayOrZero(r.dDoA)};
}

QString addFieldNames(const QString& suffix)
{
    QStringList names;
    for (int i = 1; i <= 20; ++i)
        names << QStringLiteral("AddF%1%2").arg(i).arg(suffix);
    return names.join(QStringLiteral(", "));
}

} // namespace

int ClassVouch::SaveAddressBook(const Db& lCon, AddressBookRecord& record, const QDate& today)
{
    checkWidths(record);
    QVariantList addFields;
    for (const QString& f : record.sAddF)
        addFields << text(f);

    if (record.lAddID != 0) {
        // Points come from the voucher postings; an update that brings none keeps them.
        const bool points = record.lRPoints != 0;
        QVariantList values = columnValues(record);
        if (points)
            values << record.lRPoints;
        values += addFields;
        values << record.lAddID;
        DbQuery& q = lCon.reusedQuery(
            QStringLiteral("UPDATE AddressBook SET sMNo = ?, Mobile = ?, FName = ?, LName = ?, Add1 = ?, Add2 = ?, "
                           "Add3 = ?, PIN = ?, Email = ?, Ref = ?, UID = ?, PAN = ?, CatID = ?, DoB = ?, DoA = ?, %1%2 "
                           "WHERE AddID = ?")
                .arg(points ? QStringLiteral("RewardPoints = ?, ") : QString(), addFieldNames(QStringLiteral(" = ?"))),
            values);
        const int changed = q.rowsAffected();
        q.finish();
        // A member deleted meanwhile is no success: the caller would keep a key of nothing.
        if (changed == 0)
            throw ClassVouchError(ClassVouchError::Kind::NotFound, QStringLiteral("The member is no longer in the address book."));
        return record.lAddID;
    }

    int mNo = 0;
    if (!record.sMNo.isEmpty()) {
        mNo = numberOf(record.sMNo);
    } else {
        mNo = lCon.scalar(QStringLiteral("SELECT COALESCE(MAX(MNo), 0) FROM AddressBook")).toInt() + 1;
        QString candidate = membershipNumber(today, mNo);
        while (lCon.exists(QStringLiteral("SELECT 1 FROM AddressBook WHERE sMNo = ?"), {candidate}))
            candidate = membershipNumber(today, ++mNo);
        record.sMNo = candidate;
    }

    QVariantList values{mNo};
    values += columnValues(record);
    values << record.lRPoints;
    values += addFields;
    QStringList marks;
    for (qsizetype i = 0; i < values.size(); ++i)
        marks << QStringLiteral("?");
    DbQuery& q = lCon.reusedQuery(
        QStringLiteral("INSERT INTO AddressBook (MNo, sMNo, Mobile, FName, LName, Add1, Add2, Add3, PIN, Email, Ref, UID, "
                       "PAN, CatID, DoB, DoA, RewardPoints, %1) VALUES (%2) RETURNING AddID")
            .arg(addFieldNames(QString()), marks.join(QStringLiteral(", "))),
        values);
    const int key = q.next() ? q.value(0).toInt() : 0;
    q.finish();
    if (key == 0)
        throw DbError(QStringLiteral("-1"), QStringLiteral("The new row's key was not returned."));
    return key;
}
