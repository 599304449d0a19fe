#include "common/SizeCodes.h"

#include <QHash>

#include <limits>

namespace Modulemetro {

namespace {

struct KnownSize {
    qint16 code;
    qint16 number;
};

const QHash<QString, KnownSize>& knownSizes()
{
    static const QHash<QString, KnownSize> sizes = {
        {QStringLiteral("S"), {132, 80}},      {QStringLiteral("M"), {134, 85}},
        {QStringLiteral("L"), {136, 90}},      {QStringLiteral("XL"), {138, 95}},
        {QStringLiteral("XXL"), {140, 100}},   {QStringLiteral("2XL"), {140, 100}},
        {QStringLiteral("3XL"), {142, 105}},   {QStringLiteral("4XL"), {144, 110}},
        {QStringLiteral("5XL"), {146, 115}},   {QStringLiteral("6XL"), {148, 120}},
        // 7XL continues the scale of the letter sizes, five above 6XL.
        {QStringLiteral("7XL"), {150, 125}},   {QStringLiteral("JUMBO"), {145, 110}},
        {QStringLiteral("00"), {116, 40}},     {QStringLiteral("0"), {118, 45}},
        {QStringLiteral("1"), {120, 50}},      {QStringLiteral("2"), {122, 55}},
        {QStringLiteral("3"), {124, 60}},      {QStringLiteral("4"), {126, 65}},
        {QStringLiteral("5"), {128, 70}},      {QStringLiteral("6"), {130, 75}},
    };
    return sizes;
}

bool isCodeOfKnownSize(int code)
{
    for (const KnownSize& s : knownSizes())
        if (s.code == code)
            return true;
    return false;
}

constexpr int kFirstNumericCode = 7;
constexpr int kLastCode = 999;     // the barcode has three digits for the size
constexpr int kFirstScaledSize = 12;

} // namespace

std::optional<qint16> GetSizeCode(const QString& size)
{
    if (size.isEmpty())
        return qint16(0);
    const auto known = knownSizes().constFind(size);
    if (known != knownSizes().constEnd())
        return known->code;
    // Only the plain writing of a number is a code, so "028" and "28" cannot share one.
    if (size.size() > 3 || size.front() == u'0')
        return std::nullopt;
    for (QChar c : size)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    const int n = size.toInt();
    if (n < kFirstNumericCode || n > kLastCode || isCodeOfKnownSize(n))
        return std::nullopt;
    return qint16(n);
}

std::optional<qint16> GetSizeNo(const QString& size)
{
    if (size.isEmpty())
        return qint16(0);
    const auto known = knownSizes().constFind(size);
    if (known != knownSizes().constEnd())
        return known->number;
    qint64 n = 0;
    for (QChar c : size) {
        if (c < u'0' || c > u'9')
            break;
        n = n * 10 + (c.unicode() - u'0');
        if (n > std::numeric_limits<qint16>::max())
            return std::nullopt;
    }
    if (n <= kFirstScaledSize - 1)
        return qint16(0);
    // Twice the size number is a whole number: (n - 12) x 5 + 60. Halving it rounds halves to
    // the even neighbour.
    const qint64 twice = (n - kFirstScaledSize) * 5 + 60;
    qint64 number = twice / 2;
    if (twice % 2 != 0 && number % 2 != 0)
        ++number;
    if (number > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return qint16(number);
}

} // namespace Modulemetro
