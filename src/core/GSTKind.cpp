#include "core/GSTKind.h"

#include "platform/DecimalDigits.h"

#include <cmath>
#include <limits>

namespace Modulemetro {

namespace {

// The number at the start of a piece as a kind code; anything outside a code's range reads
// as no code, as a piece that is no number does.
qint16 codeAtStart(QStringView text)
{
    const auto number = DecimalDigits::readLeading(text);
    if (!number)
        return 0;
    const double v = std::nearbyint(number->toDouble());
    if (v < std::numeric_limits<qint16>::min() || v > std::numeric_limits<qint16>::max())
        return 0;
    return static_cast<qint16>(v);
}

} // namespace

const QList<GSTKind>& GSTKindTable()
{
    static const QList<GSTKind> table = {
        {QStringLiteral("L_GST"), 2001},
        {QStringLiteral("L_GST-StockTrf."), 2002},
        {QStringLiteral("L_GST-TaxIncl."), 2003},
        {QStringLiteral("L_GST-ItemWise"), 2005},
        {QStringLiteral("L_GST-Exempt"), 2004},
        {QStringLiteral("L_GST-UnRegistered"), 2006},
        {QStringLiteral("L_GST-Composit"), 2007},
        {QStringLiteral("L_GST-NilRated"), 2008},
        {QStringLiteral("I_GST"), 2101},
        {QStringLiteral("I_GST-Export"), 2102},
        {QStringLiteral("I_GST-TaxIncl."), 2103},
        {QStringLiteral("I_GST-ItemWise"), 2105},
        {QStringLiteral("I_GST-Exempt"), 2104},
        {QStringLiteral("I_GST-StockTrf."), 2106},
        {QStringLiteral("OTHER"), 2107},
        {QStringLiteral("Delivery Challan"), 2108},
        {QStringLiteral("I_GST-UnRegistered"), 2109},
        {QStringLiteral("I_GST-NilRated"), 2110},
        {QStringLiteral("I_GST-SEZ"), 2111},
        {QStringLiteral("I_GST-SEZ-ItemWise"), 2112},
    };
    return table;
}

QList<GSTKind> ParseGSTOpt(const QString& gstOpt)
{
    const qint16 first = codeAtStart(gstOpt);
    if (first == 0)
        return GSTKindTable();

    // The positions of the company's codes. A piece that is no number stores nothing, so its
    // place stays 0 only when a later piece is stored after it.
    QList<qint16> codes{first};
    int comma = gstOpt.indexOf(u',');
    if (comma >= 0) {
        QStringView rest = QStringView(gstOpt).mid(comma + 1);
        const qint16 second = codeAtStart(rest);
        if (second != 0) {
            codes << second;
            int piece = 2;
            while (!rest.isEmpty() && (comma = rest.indexOf(u',')) >= 0) {
                rest = rest.mid(comma + 1);
                if (const qint16 code = codeAtStart(rest); code != 0) {
                    codes.resize(piece + 1, 0);
                    codes[piece] = code;
                }
                ++piece;
            }
        }
    }

    QList<GSTKind> kinds(codes.size());
    for (const GSTKind& kind : GSTKindTable()) {
        const qsizetype at = codes.indexOf(kind.code);
        if (at >= 0)
            kinds[at] = kind;
    }
    return kinds;
}

} // namespace Modulemetro
