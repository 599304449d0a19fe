#include "common/LikePattern.h"

namespace LikePattern {

QString escapeClause()
{
    return QStringLiteral(" ESCAPE '\\'");
}

QString contains(QStringView text)
{
    QString pattern = QStringLiteral("%");
    for (const QChar c : text) {
        if (c == u'\\' || c == u'%' || c == u'_')
            pattern += u'\\';
        pattern += c;
    }
    return pattern + u'%';
}

} // namespace LikePattern
