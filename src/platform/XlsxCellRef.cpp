#include "platform/XlsxCellRef.h"

namespace XlsxCellRef {

QString columnName(int col)
{
    QString letters;
    for (int n = col + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters;
}

QString name(int row, int col)
{
    return columnName(col) + QString::number(row + 1);
}

bool parse(QStringView ref, int& row, int& col)
{
    qsizetype i = 0;
    qint64 c = 0;
    while (i < ref.size() && ref[i].isLetter() && ref[i].unicode() < 128) {
        c = c * 26 + (ref[i].toUpper().unicode() - u'A' + 1);
        if (c > kMaxCols)
            return false;
        ++i;
    }
    bool ok = false;
    const int r = ref.mid(i).toInt(&ok);
    if (i == 0 || !ok || r < 1 || r > kMaxRows)
        return false;
    row = r - 1;
    col = int(c - 1);
    return true;
}

} // namespace XlsxCellRef
