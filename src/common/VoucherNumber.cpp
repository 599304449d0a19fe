#include "common/VoucherNumber.h"

namespace Modulemetro {

namespace {

QString paddedNumber(qint32 value, int numberLength)
{
    const QString plain = QString::number(value);
    if (plain.size() >= numberLength)
        return plain;
    const QString digits = QString::number(qAbs(qint64(value))).rightJustified(numberLength, u'0');
    return value < 0 ? u'-' + digits : digits;
}

QString steppedNumber(qint32& counter, int step, int numberLength, QString& prefix,
                      QString& suffix, const QDate& voucherDate, const QString& category)
{
    // A counter at the end of its range stays there, as a failed step is passed over.
    qint32 stepped;
    if (!__builtin_add_overflow(counter, step, &stepped))
        counter = stepped;
    prefix = ExpandNoPlaceholders(prefix, voucherDate, category);
    suffix = ExpandNoPlaceholders(suffix, voucherDate, category);
    return prefix + paddedNumber(counter, numberLength) + suffix;
}

QString financialYearTag(const QDate& date)
{
    const int startYear = date.month() >= 4 ? date.year() : date.year() - 1;
    return QStringLiteral("%1-%2")
        .arg(startYear % 100, 2, 10, QLatin1Char('0'))
        .arg((startYear + 1) % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

QString ExpandNoPlaceholders(const QString& text, const QDate& voucherDate, const QString& category)
{
    static const QString kDate = QStringLiteral("<Date>");
    static const QString kFYear = QStringLiteral("<FYear>");
    static const QString kCat = QStringLiteral("<CAT>");
    QString result = text;
    if (text.contains(kDate, Qt::CaseInsensitive))
        return result.replace(kDate, voucherDate.toString(QStringLiteral("yy.MM.dd")), Qt::CaseSensitive);
    if (text.contains(kFYear, Qt::CaseInsensitive))
        return result.replace(kFYear, financialYearTag(voucherDate), Qt::CaseSensitive);
    if (text.contains(kCat, Qt::CaseInsensitive)) {
        if (category.isEmpty())
            return result;
        const QString code = category.size() > 3 ? category.left(3).toUpper() : category.toUpper();
        return result.replace(kCat, code, Qt::CaseSensitive);
    }
    return result;
}

QString NextVouchNo(qint32& counter, int numberLength, QString& prefix, QString& suffix,
                    const QDate& voucherDate, const QString& category)
{
    return steppedNumber(counter, 1, numberLength, prefix, suffix, voucherDate, category);
}

QString PrevVouchNo(qint32& counter, int numberLength, QString& prefix, QString& suffix,
                    const QDate& voucherDate, const QString& category)
{
    return steppedNumber(counter, -1, numberLength, prefix, suffix, voucherDate, category);
}

} // namespace Modulemetro
