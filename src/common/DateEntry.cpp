#include "common/DateEntry.h"

#include "platform/DecimalDigits.h"

#include <limits>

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

// The number read from `length` characters at `pos` (to the end for -1). A number too large
// for the reader to hold is past any year, not 0.
double readNumber(const QString& text, qsizetype pos, qsizetype length = -1)
{
    const auto number = DecimalDigits::readLeading(QStringView(text).mid(pos, length));
    return number ? number->toDouble() : std::numeric_limits<double>::infinity();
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
            day = int(readNumber(text, pos, 2));
            ++pos;  // past the second character too, whatever it is
        } else if (month == 0) {
            month = int(readNumber(text, pos, 2));
            ++pos;
        } else {
            const double y = readNumber(text, pos);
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
