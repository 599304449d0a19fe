// Computed fields of the configured stock item layout: a formula joins fields' texts and
// fixed texts ("= ARTICLE & '-' & GRID") or works out a number ("= i5 * i6 + 10").
//
// The arithmetic has no precedence: it is worked strictly from left to right, so that
// "= 2 + 3 * 4" gives 20, as the layouts written for this program expect; brackets group.
// Numbers are exact (four decimals) and the result is rounded to a whole number, a half
// going to the even number.
#include "masters/FrmSetup.h"

#include "core/App.h"
#include "platform/Db.h"

#include <stdexcept>

namespace {

bool isOperator(QChar c) { return c == u'-' || c == u'+' || c == u'*' || c == u'/'; }

// The number a text begins with, blanks ignored, a sign and a decimal point allowed; 0 when
// it begins with none (a grouping comma ends the number).
Currency leadingNumber(const QString& text)
{
    QString digits;
    int i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && text[i] == u' ')
            ++i;
    };
    skipBlanks();
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        digits += text[i++];
    skipBlanks();
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isDigit())
            digits += c;
        else if (c == u'.' && !point) {
            point = true;
            digits += c;
        } else if (c != u' ')
            break;
    }
    return Currency::parse(digits).value_or(Currency());
}

Currency quotientOf(Currency a, Currency b)
{
    if (b.isZero())
        return {};
    const __int128 scaled = __int128(a.raw()) * Currency::kScale;
    const __int128 q = scaled / b.raw();
    if (q > std::numeric_limits<qint64>::max() || q < std::numeric_limits<qint64>::min())
        throw std::overflow_error("Overflow");
    return Currency::fromRaw(qint64(q));
}

} // namespace

Currency FrmSetup::EvalExpression(const QString& text)
{
    QString t = text;
    t.remove(u'(').remove(u')');
    t = t.trimmed();
    Currency v;
    try {
        // A field named by the two characters before `end` ("i5 " names field 5, "i12" 12).
        const auto fieldAt = [this, &t](int end) {
            if (end < 2)
                throw std::invalid_argument("Invalid procedure call or argument");
            const int number = int(leadingNumber(t.mid(end - 2, 2)).raw() / Currency::kScale);
            if (number < 0 || number >= int(TxtSet.size()))
                throw std::out_of_range("Subscript out of range");
            return leadingNumber(TxtSet[size_t(number)].Text);
        };
        for (int p = 1; p < t.size() - 1; ++p) {
            if (!isOperator(t[p]))
                continue;
            const QChar op = t[p];
            Currency left = leadingNumber(t.left(p));
            if (left.isZero())
                left = fieldAt(p);
            int q = p + 1;
            while (q < t.size() && !isOperator(t[q]))
                ++q;
            const bool toEnd = q >= t.size();
            Currency right = leadingNumber(t.mid(p + 1, q - p - 1));
            if (right.isZero())
                right = fieldAt(toEnd ? int(t.size()) : q);
            if (op == u'*')
                v = left * right;
            else if (op == u'/')
                v = quotientOf(left, right);
            else if (op == u'+')
                v = left + right;
            else
                v = left - right;
            t = toEnd ? v.toString() : v.toString() + t.mid(q - 1);
            p = 0;
        }
    } catch (const std::exception& e) {
        m_app.ui.Message(QString::fromUtf8(e.what()));
        return {};
    }
    return v;
}

QString FrmSetup::CalcFieldFormula(const QString& formula)
{
    if (formula.size() < 2)
        return {};
    const auto fieldNamed = [this](const QString& name) -> int {
        for (int i = 0; i < FieldLinks.size() && i < int(TxtSet.size()); ++i)
            if (!FieldLinks[i].isEmpty() && FieldLinks[i].compare(name, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    };
    QString result;
    int b = 2;
    for (;;) {
        const int p = int(formula.indexOf(u'&', b));
        if (p < 0)
            break;
        const QString segment = formula.mid(b, p - b).trimmed();
        if (segment.contains(u'\'')) {
            result += segment.mid(1, segment.size() - 2);
        } else if (const int i = fieldNamed(segment); i >= 0) {
            result += TxtSet[size_t(i)].Text.trimmed();
        }
        b = p + 1;
    }
    if (b >= formula.size())
        return result.toUpper();
    QString last = formula.mid(b).trimmed();
    if (std::any_of(last.begin(), last.end(), isOperator)) {
        // Innermost brackets first, each replaced by its value.
        for (int open = int(last.indexOf(u'(')); open >= 0; open = int(last.indexOf(u'('))) {
            int start = open;
            int close = -1;
            for (int i = open + 1; i < last.size(); ++i) {
                if (last[i] == u'(')
                    start = i;
                else if (last[i] == u')') {
                    close = i;
                    break;
                }
            }
            if (close < 0)
                break;  // an unclosed bracket: the rest is read without it
            QString group = last.mid(start, close - start + 1);
            if (!std::any_of(group.begin(), group.end(), isOperator))
                group += QStringLiteral(" * 1");
            last.replace(start, close - start + 1, EvalExpression(group).toString());
        }
        return EvalExpression(last).rounded(0, RoundingMode::HalfEven).toString();
    }
    if (formula.endsWith(u'\'')) {
        const int amp = int(formula.lastIndexOf(u'&'));
        // Past the ampersand, or the blank of the leading "= ", a blank and the quote.
        const int from = (amp < 0 ? 1 : amp) + 3;
        return (result + formula.mid(from, formula.size() - 1 - from).trimmed()).toUpper();
    }
    if (const int i = fieldNamed(last); i >= 0) {
        const FieldBox& field = TxtSet[size_t(i)];
        const qint32 key = field.Tag.toInt();
        QString code;
        if (key != 0) {
            DbQuery& q = m_app.session.CompanyConnection.reusedQuery(
                QStringLiteral("SELECT RF1 FROM Reference WHERE Ref_ID = ?"), {key});
            if (q.next())
                code = q.text(0);
            q.finish();
        }
        result += code.isEmpty() || code == u"0" ? field.Text.trimmed() : code;
    }
    return result.toUpper();
}
