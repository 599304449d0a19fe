#include "common/ListSearch.h"

#include "platform/Grid.h"

namespace Modulemetro {

namespace {

QString withoutLeadingBlanks(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ')
        ++i;
    return s.mid(i);
}

QString trimmedBlanks(const QString& s)
{
    qsizetype start = 0;
    qsizetype end = s.size();
    while (start < end && s[start] == u' ')
        ++start;
    while (end > start && s[end - 1] == u' ')
        --end;
    return s.mid(start, end - start);
}

bool equalIgnoringCase(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool beginsWith(const QString& entry, const QString& text)
{
    return equalIgnoringCase(entry.left(text.size()), text);
}

} // namespace

int FindInList(const QString& text, const QStringList& entries, bool exact)
{
    const QString wanted = trimmedBlanks(text);
    if (wanted.isEmpty())
        return -1;
    if (exact) {
        for (int i = 0; i < entries.size(); ++i)
            if (equalIgnoringCase(entries[i], wanted))
                return i;
        return -1;
    }
    int found = -1;
    for (int i = 0; i < entries.size(); ++i) {
        if (!beginsWith(entries[i], text))
            continue;
        if (found < 0) {
            found = i;
        } else if (equalIgnoringCase(entries[i], wanted)) {
            return i;
        }
    }
    return found;
}

int MSF_FindRow(const QString& text, const Grid& grid, int col, int startRow, bool exact)
{
    int fallback = 0;
    try {
        if (grid.Rows() > 1 && grid.TextMatrix(1, col).isEmpty())
            fallback = 1;
    } catch (...) {
    }
    const QString wanted = trimmedBlanks(text);
    if (wanted.isEmpty())
        return fallback;

    int firstVisible = -1;
    for (int r = std::max(startRow, 0); r < grid.Rows(); ++r) {
        QString cell;
        try {
            cell = grid.TextMatrix(r, col);
        } catch (...) {
            continue;
        }
        if (exact) {
            if (trimmedBlanks(cell) == text)
                return r;
            continue;
        }
        const QString lead = withoutLeadingBlanks(cell);
        if (!beginsWith(lead, text))
            continue;
        if (equalIgnoringCase(lead, wanted))
            return r;
        if (firstVisible < 0 && grid.RowHeight(r) > 0)
            firstVisible = r;
    }
    return firstVisible >= 0 ? firstVisible : fallback;
}

} // namespace Modulemetro
