#include "platform/Csv.h"

#include <QRegularExpression>

namespace Csv {

namespace {

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// Whether a spreadsheet would take the text, apostrophes in front left aside, for a formula.
bool readsAsFormula(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start] == u'\'')
        ++start;
    const QStringView rest = text.mid(start);
    if (rest.size() < 2 || !QStringView(u"=+-@\t\r").contains(rest.front()))
        return false;
    static const QRegularExpression kNumber(QStringLiteral(R"(^[+-]?(\d+(,\d+)*(\.\d*)?|\.\d+)$)"));
    return !kNumber.match(rest).hasMatch();
}

} // namespace

QString quoted(const QString& field)
{
    QString text = field;
    text.replace(u'"', QStringLiteral("\"\""));
    return u'"' + text + u'"';
}

QString quotedIfNeeded(const QString& field)
{
    for (const QChar c : field)
        if (c == u',' || c == u'"' || isLineEnd(c))
            return quoted(field);
    return field;
}

QString record(const QStringList& fields)
{
    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += u',';
        line += quoted(fields[i]);
    }
    return line;
}

QString forSpreadsheet(const QString& field)
{
    return readsAsFormula(field) ? u'\'' + field : field;
}

QString fromSpreadsheet(const QString& field)
{
    if (field.startsWith(u'\'') && readsAsFormula(QStringView(field).mid(1)))
        return field.mid(1);
    return field;
}

bool parse(QStringView text, QList<Record>& records, QString& error, EmptyLines emptyLines)
{
    QList<Record> result;
    Record current;
    const qsizetype n = text.size();
    qsizetype i = 0;
    int line = 1;

    // A line with nothing on it is no record unless kept; a line holding "" or a lone comma is.
    auto endRecord = [&] {
        const bool emptyLine = current.size() == 1 && !current[0].quoted && current[0].text.isEmpty();
        if (!current.isEmpty() && (!emptyLine || emptyLines == EmptyLines::Keep))
            result.append(current);
        current.clear();
    };
    // Steps over one line end (CR LF counts as one) at i.
    auto skipLineEnd = [&] {
        if (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        ++i;
        ++line;
    };

    while (i < n) {
        Field field;
        if (text[i] == u'"') {
            field.quoted = true;
            const int startLine = line;
            ++i;
            bool closed = false;
            while (i < n) {
                const QChar c = text[i];
                if (c == u'"') {
                    if (i + 1 < n && text[i + 1] == u'"') {
                        field.text += u'"';
                        i += 2;
                        continue;
                    }
                    if (i + 1 == n || text[i + 1] == u',' || isLineEnd(text[i + 1])) {
                        ++i;
                        closed = true;
                        break;
                    }
                    field.text += c;  // an undoubled quote of an older file
                    ++i;
                    continue;
                }
                if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') {
                    field.text += QStringLiteral("\r\n");
                    i += 2;
                    ++line;
                    continue;
                }
                if (isLineEnd(c))
                    ++line;
                field.text += c;
                ++i;
            }
            if (!closed) {
                error = QStringLiteral("A quoted field that begins on line %1 is never closed.").arg(startLine);
                return false;
            }
        } else {
            const qsizetype start = i;
            while (i < n && text[i] != u',' && !isLineEnd(text[i]))
                ++i;
            field.text = text.mid(start, i - start).toString();
        }
        current.append(field);

        if (i >= n)
            break;
        if (text[i] == u',') {
            ++i;
            // A comma before a line end or the end of the text still opens an empty last field.
            if (i == n || isLineEnd(text[i]))
                current.append(Field{});
            if (i < n && isLineEnd(text[i])) {
                skipLineEnd();
                endRecord();
            }
            continue;
        }
        skipLineEnd();
        endRecord();
    }
    endRecord();
    records = std::move(result);
    return true;
}

} // namespace Csv
