#include "platform/OoxmlText.h"

namespace OoxmlText {

namespace {

constexpr qsizetype kEscapeLength = 7;  // _xHHHH_

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// The character an escape at `at` stands for; -1 when none starts there.
int escapeAt(QStringView text, qsizetype at)
{
    if (at + kEscapeLength > text.size() || text[at] != u'_' || text[at + 1] != u'x' || text[at + 6] != u'_')
        return -1;
    int code = 0;
    for (qsizetype i = at + 2; i < at + 6; ++i) {
        const int digit = hexValue(text[i]);
        if (digit < 0)
            return -1;
        code = code * 16 + digit;
    }
    return code;
}

bool needsEscape(QChar c)
{
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t' && u != u'\n') || u == 0xFFFE || u == 0xFFFF;
}

QString escapeOf(char16_t code)
{
    return QString::asprintf("_x%04X_", uint(code));
}

} // namespace

QString decoded(QStringView stored)
{
    if (!stored.contains(u"_x"))
        return stored.toString();
    QString text;
    text.reserve(stored.size());
    for (qsizetype i = 0; i < stored.size();) {
        const int code = escapeAt(stored, i);
        if (code < 0) {
            text += stored[i++];
            continue;
        }
        text += QChar(char16_t(code));
        i += kEscapeLength;
    }
    return text;
}

QString encoded(QStringView text)
{
    QString stored;
    stored.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (needsEscape(c))
            stored += escapeOf(c.unicode());
        else if (escapeAt(text, i) >= 0)
            stored += escapeOf(u'_');
        else
            stored += c;
    }
    return stored;
}

} // namespace OoxmlText
