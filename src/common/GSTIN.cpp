#include "common/GSTIN.h"

#include "platform/Ui.h"

#include <QRegularExpression>

namespace Modulemetro {

namespace {

constexpr QStringView kAlphabet = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

int valueOf(QChar c)
{
    return int(kAlphabet.indexOf(c.toUpper()));
}

} // namespace

QChar GSTINCheckCharacter(QStringView first14)
{
    if (first14.size() != 14)
        return {};
    int sum = 0;
    for (qsizetype i = 0; i < first14.size(); ++i) {
        const int value = valueOf(first14[i]);
        if (value < 0)
            return {};
        // Even positions (counting from 1) weigh twice; a product's base-36 "tens" fold back in.
        const int product = value * (i % 2 == 0 ? 1 : 2);
        sum += product / 36 + product % 36;
    }
    return kAlphabet[(36 - sum % 36) % 36];
}

bool IsValidGSTIN(QStringView gstin)
{
    static const QRegularExpression shape(QStringLiteral("^[0-9]{2}[A-Z]{5}[0-9]{4}[A-Z][1-9A-Z][A-Z][0-9A-Z]$"),
                                          QRegularExpression::CaseInsensitiveOption);
    if (!shape.match(gstin).hasMatch())
        return false;
    const int state = gstin.left(2).toInt();
    if (state < 1 || state > 38)
        return false;
    return GSTINCheckCharacter(gstin.left(14)) == gstin[14].toUpper();
}

bool ChkGSTIN(Ui& ui, QStringView gstin)
{
    if (gstin.size() != 15)
        return false;
    if (gstin.startsWith(u"88")
        && ui.AskYesNo(QStringLiteral("Is it Transporter's CEN?"), true, QStringLiteral("GSTIN/CEN")))
        return true;
    return IsValidGSTIN(gstin);
}

} // namespace Modulemetro
