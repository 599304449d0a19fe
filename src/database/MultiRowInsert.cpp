#include "database/MultiRowInsert.h"

#include <algorithm>

namespace {

// Bound values per statement, well below SQLite's 32766 and PostgreSQL's 65535. The SQLite
// driver matches the values of a statement to its marks at a cost that grows with the square
// of their number, so a statement there carries far fewer.
constexpr int kMaxValuesSQLite = 250;
constexpr int kMaxValues = 16000;
constexpr int kMaxRows = 256;

// The largest power of two not above `remaining` rows and the limits: a batch of any size
// is made of a handful of statement texts.
int chunkRows(std::size_t remaining, int columnCount, bool sqlite)
{
    const int values = sqlite ? kMaxValuesSQLite : kMaxValues;
    const int limit = std::max(1, std::min(kMaxRows, values / std::max(1, columnCount)));
    int rows = 1;
    while (rows * 2 <= limit && std::size_t(rows * 2) <= remaining)
        rows *= 2;
    return rows;
}

QString statement(const QString& table, const QString& columns, int columnCount, int rows, const QString& returning)
{
    QString row = QStringLiteral("(");
    for (int c = 0; c < columnCount; ++c)
        row += c == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
    row += u')';
    QStringList all;
    all.reserve(rows);
    for (int r = 0; r < rows; ++r)
        all << row;
    QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES %3").arg(table, columns, all.join(QStringLiteral(", ")));
    if (!returning.isEmpty())
        sql += QStringLiteral(" RETURNING ") + returning;
    return sql;
}

template <typename EachChunk>
void forChunks(const Db& db, const std::vector<QVariantList>& rows, int columnCount, EachChunk each)
{
    std::size_t at = 0;
    while (at < rows.size()) {
        const int n = chunkRows(rows.size() - at, columnCount, db.dialect().isSQLite());
        QVariantList values;
        values.reserve(n * columnCount);
        for (int r = 0; r < n; ++r) {
            const QVariantList& row = rows[at + std::size_t(r)];
            if (row.size() != columnCount)
                throw DbError(QStringLiteral("-1"), QStringLiteral("A row to insert has %1 values for %2 columns.")
                                                        .arg(row.size())
                                                        .arg(columnCount));
            values += row;
        }
        each(n, values);
        at += std::size_t(n);
    }
}

int countColumns(const QString& columns)
{
    return int(columns.split(u',', Qt::SkipEmptyParts).size());
}

} // namespace

QList<int> insertRowsReturningKeys(const Db& db, const QString& table, const QString& columns,
                                   const QString& keyColumn, const std::vector<QVariantList>& rows)
{
    const int columnCount = countColumns(columns);
    QList<int> keys;
    keys.reserve(qsizetype(rows.size()));
    forChunks(db, rows, columnCount, [&](int n, const QVariantList& values) {
        DbQuery& q = db.reusedQuery(statement(table, columns, columnCount, n, keyColumn), values);
        QList<int> chunk;
        while (q.next())
            chunk << q.value(0).toInt();
        q.finish();
        if (chunk.size() != n)
            throw DbError(QStringLiteral("-1"), QStringLiteral("The new rows' keys were not returned."));
        // Both engines number the rows of one statement upwards in the order written (other
        // connections may leave gaps between them), whatever order RETURNING hands them back.
        std::sort(chunk.begin(), chunk.end());
        keys += chunk;
    });
    return keys;
}

void insertRows(const Db& db, const QString& table, const QString& columns, const std::vector<QVariantList>& rows)
{
    const int columnCount = countColumns(columns);
    forChunks(db, rows, columnCount, [&](int n, const QVariantList& values) {
        db.reusedQuery(statement(table, columns, columnCount, n, {}), values).finish();
    });
}
