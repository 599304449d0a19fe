#include "common/DateEntry.h"

#include "common/NumberFormat.h"

namespace Modulemetro {

namespace {

// Dates the database can hold. A date past them, whether typed so or rolled there, is the
// last one: capping only the year would keep a month that then lands before dates typed
// earlier in the calendar.
constexpr int kLastYear = 9999;
const QDate kLastDate(kLastYear, 12, 31);

// The first of the month plus (day - 1) days, a month above 12 running on into the next
// years, so that days and months beyond their range roll over.
QDate buildDate(int year, int month, int day)
{
    year += (month - 1) / 12;
    month = (month - 1) % 12 + 1;
    if (year > kLastYear)
        return kLastDate;
    const QDate built = QDate(year, month, 1).addDays(day - 1);
    return built.year() > kLastYear ? kLastDate : built;
}

// The number read from one character, or from it and the next.
int readGroup(const QString& text, qsizetype pos)
{
    return int(ReadNumber(QStringView(text).mid(pos, 2)).toDouble());
}

} // namespace

QDate ParseDateEntry(const QString& text, const QDate& reference, bool keepInYear,
                     const QDate& fyFrom, const QDate& fyTo, const QDate& today)
{
    int day = 0;
    int month = 0;
    int year = 0;
    const qsizetype n = text.size();
    for (qsizetype pos = 0; pos < n; ++pos) {
        const QChar c = text[pos];
        if (c < u'1' || c > u'9')
            continue;
        if (day == 0) {
            day = readGroup(text, pos);
            ++pos;  // past the second character too, whatever it is
        } else if (month == 0) {
            month = readGroup(text, pos);
            ++pos;
        } else {
            const double y = ReadNumber(QStringView(text).mid(pos)).toDouble();
            year = y > kLastYear ? kLastYear + 1 : int(y);
            break;
        }
    }

    QDate result;
    if (day == 0 && month == 0) {
        result = today;
    } else if (month == 0) {
        result = buildDate(reference.year(), reference.month(), day);
    } else if (year == 0) {
        result = buildDate(reference.year(), month, day);
        if (keepInYear) {
            if (result < fyFrom)
                result = buildDate(fyTo.year(), month, day);
            else if (result > fyTo)
                result = buildDate(fyFrom.year(), month, day);
        }
    } else {
        if (year < 100)
            year += today.year() / 100 * 100;
        result = buildDate(year, month, day);
        if (keepInYear) {
            if (result > fyTo)
                result = buildDate(fyTo.year(), month, day);
            else if (result < fyFrom)
                result = buildDate(fyFrom.year(), month, day);
        }
    }

    if (keepInYear) {
        if (result > fyTo)
            result = fyTo;
        else if (result < fyFrom)
            result = fyFrom;
    }
    return result;
}

} // namespace Modulemetro
