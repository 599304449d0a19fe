#include "common/NumberLists.h"

#include "common/NumberFormat.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Modulemetro {

namespace {

qint16 wholeAtStart(QStringView text)
{
    const std::optional<qint64> n = ReadNumber(text).toScaled(0, RoundingMode::HalfEven);
    if (!n || *n < std::numeric_limits<qint16>::min() || *n > std::numeric_limits<qint16>::max())
        throw std::invalid_argument("Overflow");
    return qint16(*n);
}

} // namespace

void ParseIntList(const QString& text, QList<qint16>& values)
{
    if (text.isEmpty())
        return;
    values = {wholeAtStart(text)};
    qsizetype comma = text.indexOf(u',');
    if (values.first() == 0 || comma < 0)
        return;
    QStringView rest = QStringView(text).mid(comma + 1);
    for (;;) {
        const qint16 value = wholeAtStart(rest);
        if (value == 0)
            return;
        values << value;
        comma = rest.indexOf(u',');
        if (comma < 0)
            return;
        rest = rest.mid(comma + 1);
    }
}

std::optional<QList<qint32>> ParseIdList(const QString& text)
{
    QStringView list = QStringView(text).trimmed();
    if (list.startsWith(u'(') && list.endsWith(u')') && list.size() >= 2)
        list = list.mid(1, list.size() - 2);
    QList<qint32> ids;
    for (QStringView piece : list.split(u',')) {
        piece = piece.trimmed();
        if (piece.isEmpty())
            continue;
        bool ok = false;
        const qint32 id = piece.toInt(&ok);
        // Digits only: toInt would take a sign or blanks inside as well.
        if (!ok || id <= 0 || !std::all_of(piece.begin(), piece.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return std::nullopt;
        ids << id;
    }
    return ids;
}

} // namespace Modulemetro
