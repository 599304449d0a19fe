#include "platform/report/ReportValues.h"

#include "platform/DecimalDigits.h"
#include "platform/report/ReportBuilder.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

namespace ReportValues {

namespace {

QString leadingNumber(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^[-+]?(\\d+(\\.\\d*)?|\\.\\d+)"));
    QString compact = text;
    compact.remove(QLatin1Char(','));
    compact.remove(QRegularExpression(QStringLiteral("\\s")));
    const QRegularExpressionMatch m = re.match(compact);
    return m.hasMatch() ? m.captured(0) : QString();
}

// Texts break their lines with LF, CR LF, or a CR alone as older windows saved addresses;
// the painter knows only LF (it prints a CR as a blank), so every kind becomes LF.
QString withLineFeeds(QString s)
{
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

QString formatDecimal(const DecimalDigits& d, int decimals, bool group, const ReportNumberFormat& format)
{
    QString s = decimals >= 0 ? d.toFixedString(decimals, RoundingMode::HalfAwayFromZero) : d.toPlainString();
    return group ? grouped(s, format.lakhFormat) : s;
}

} // namespace

std::optional<Currency> number(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray) {
        const QString n = leadingNumber(value.toString());
        if (n.isEmpty())
            return std::nullopt;
        return Currency::parse(n);
    }
    return Currency::fromVariant(value);
}

bool looksNumeric(const QString& text)
{
    static const QRegularExpression re(
        QStringLiteral("^\\s*[-+]?(\\d{1,3}(,\\d{2,3})*|\\d+)?(\\.\\d+)?\\s*(Dr|Cr)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    return text.contains(QRegularExpression(QStringLiteral("\\d"))) && re.match(text).hasMatch();
}

QString grouped(const QString& plainNumber, bool lakhFormat)
{
    QString sign;
    QString digits = plainNumber;
    if (digits.startsWith(QLatin1Char('-')) || digits.startsWith(QLatin1Char('+'))) {
        sign = digits.left(1);
        digits.remove(0, 1);
    }
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    const QString fraction = point >= 0 ? digits.mid(point) : QString();
    QString whole = point >= 0 ? digits.left(point) : digits;
    if (whole.size() <= 3)
        return sign + whole + fraction;
    // The last three digits form one group; above them groups of three, or of two in the
    // Indian way (lakh, crore).
    QString out = whole.right(3);
    whole.chop(3);
    const int size = lakhFormat ? 2 : 3;
    while (!whole.isEmpty()) {
        const qsizetype take = std::min<qsizetype>(size, whole.size());
        out = whole.right(take) + QLatin1Char(',') + out;
        whole.chop(take);
    }
    return sign + out + fraction;
}

QString text(Currency value, int decimals, bool group, const ReportNumberFormat& format)
{
    return formatDecimal(value.toDecimal(), decimals, group, format);
}

QString text(const QVariant& value, int decimals, bool group, const ReportNumberFormat& format)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QByteArray:
        return {};
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::Double:
    case QMetaType::Float:
        return formatDecimal(DecimalDigits::fromDouble(value.toDouble()), decimals, group, format);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return formatDecimal(*DecimalDigits::parse(value.toString()), decimals, group, format);
    default:
        break;
    }
    const QString s = withLineFeeds(value.toString());
    if (decimals < 0 && !group)
        return s;
    // Texts that are plain numbers (PostgreSQL gives NUMERIC as text) take the layout's form;
    // any other text is printed as it is.
    const auto d = DecimalDigits::parse(s.trimmed());
    return d ? formatDecimal(*d, decimals, group, format) : s;
}

} // namespace ReportValues
