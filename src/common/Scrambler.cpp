#include "common/Scrambler.h"

namespace Modulemetro {

namespace {

// Each pair's shift at position i (counted from 1): a fixed polynomial of i reduced modulo a
// fixed number. Both directions of a pair must use the same one, here and in every copy of
// the program that reads the texts.
int shift1(quint16 i)
{
    const qint64 x = i;
    return int((3 * x * x + 5 * x + 7) % 23);
}

int shift2(quint16 i)
{
    const qint64 x = i;
    return int((5 * x * x + 2 * x + 13) % 29);
}

QString shifted(const QString& text, int (*shift)(quint16), int direction)
{
    QString out;
    out.reserve(text.size());
    quint16 position = 0;
    for (const QChar ch : text) {
        ++position;
        const int code = ch.unicode() + direction * shift(position);
        if (ch.unicode() > 255 || code < 0 || code > 255)
            continue;
        out.append(QChar(ushort(code)));
    }
    return out;
}

} // namespace

QString ScrambleText(const QString& text) { return shifted(text, shift1, +1); }
QString UnscrambleText(const QString& text) { return shifted(text, shift1, -1); }
QString ScrambleText2(const QString& text) { return shifted(text, shift2, +1); }
QString UnscrambleText2(const QString& text) { return shifted(text, shift2, -1); }

} // namespace Modulemetro
