#include "common/GridToRepTable.h"

#include "common/LocalConnection.h"
#include "core/Session.h"
#include "platform/DbTransaction.h"
#include "platform/Grid.h"
#include "platform/Ui.h"

#include <QSqlRecord>

#include <algorithm>

namespace Modulemetro {

namespace {

constexpr int kHiddenRowHeight = 200;  // a row this low or lower is not shown
constexpr int kHiddenColWidth = 50;    // a column this narrow or narrower is not shown
constexpr int kCellLimit = 100;        // longer cells keep their first 99 characters

QString cut(const QString& text)
{
    return text.size() > kCellLimit ? text.left(kCellLimit - 1) : text;
}

bool shownCol(const Grid& grid, int col)
{
    return col >= 0 && col < grid.Cols() && grid.ColWidth(col) > kHiddenColWidth;
}

// The values of one record by field position; positions before the serial field stay out.
class Record {
public:
    Record(int fieldCount, int serialPos) : m_serialPos(serialPos), m_values(fieldCount - serialPos) {}
    void set(int pos, const QString& text)
    {
        if (pos > m_serialPos && pos - m_serialPos < m_values.size())
            m_values[pos - m_serialPos] = text;
    }
    void setSerial(int serial) { m_values[0] = serial; }
    const QVariantList& values() const { return m_values; }

private:
    int m_serialPos;
    QVariantList m_values;
};

struct Copy {
    std::vector<QVariantList> records;
    int shownCols = 0;  // cells a row has to place
    int placed = 0;     // of which the table has fields for
};

Copy generalLayout(const Grid& grid, int fieldCount, int serialPos, int hiddenCol, int lastFieldCol)
{
    const int secondLast = fieldCount - 2;
    const int last = fieldCount - 1;
    const bool routeHidden = hiddenCol >= 0 && hiddenCol < grid.Cols() && !shownCol(grid, hiddenCol);
    const bool routeLast = shownCol(grid, lastFieldCol);
    // Cells stop before the routed fields, so a wide grid never overwrites them.
    const int cellEnd = routeHidden ? secondLast : routeLast ? last : fieldCount;

    Copy copy;
    for (int c = 0; c < grid.Cols(); ++c)
        copy.shownCols += shownCol(grid, c) ? 1 : 0;
    copy.placed = std::clamp(cellEnd - serialPos - 1, 0, copy.shownCols);

    int serial = 1;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        if (grid.RowHeight(r) <= kHiddenRowHeight)
            continue;
        Record rec(fieldCount, serialPos);
        rec.setSerial(serial++);
        int k = serialPos;
        for (int c = 0; c < grid.Cols(); ++c) {
            const QString text = grid.TextMatrix(r, c);
            if (!shownCol(grid, c)) {
                if (c == hiddenCol)
                    rec.set(secondLast, text);
                continue;
            }
            if (k + 1 < cellEnd)
                rec.set(k + 1, cut(text));
            ++k;
            if (c == lastFieldCol)
                rec.set(last, text);
        }
        copy.records.push_back(rec.values());
    }
    return copy;
}

Copy sizeWiseLayout(const Grid& grid, int fieldCount, int serialPos)
{
    const int secondLast = fieldCount - 2;
    const int last = fieldCount - 1;
    const int lastCol = grid.Cols() - 1;

    Copy copy;
    for (int c = 0; c < lastCol; ++c)
        copy.shownCols += shownCol(grid, c) ? 1 : 0;
    copy.placed = std::clamp(secondLast - serialPos - 1, 0, copy.shownCols);

    int serial = 1;
    // The grid's last row holds its totals and is not printed.
    for (int r = grid.FixedRows(); r < grid.Rows() - 1; ++r) {
        if (grid.RowHeight(r) <= kHiddenRowHeight)
            continue;
        Record rec(fieldCount, serialPos);
        rec.setSerial(serial++);
        int k = serialPos;
        QString sizes;
        for (int c = 0; c < lastCol; ++c) {
            if (!shownCol(grid, c))
                continue;
            const QString text = grid.TextMatrix(r, c);
            if (!text.isEmpty() && c >= grid.FixedCols())
                sizes += grid.TextMatrix(0, c) + QLatin1Char('/') + text + QStringLiteral(", ");
            if (k + 1 < secondLast)
                rec.set(k + 1, cut(text));
            ++k;
        }
        if (sizes.size() > 2)
            sizes.chop(2);
        rec.set(last, sizes);
        if (lastCol >= 0)
            rec.set(secondLast, grid.TextMatrix(r, lastCol));
        copy.records.push_back(rec.values());
    }
    return copy;
}

} // namespace

bool IsSizeWiseRepCode(const QString& repCode)
{
    static const QStringList codes = {QStringLiteral("StockSummary_MSzDef"), QStringLiteral("DspItemSummaryGDCol"),
                                      QStringLiteral("StockSummary_MSzDefB"), QStringLiteral("DspStockSummaryGd")};
    return codes.contains(repCode);
}

bool MSF_ToRepTable(const Grid& grid, const QString& tableName, int hiddenCol, int lastFieldCol, Session& session,
                    Ui& ui)
{
    const QString table = tableName.isEmpty() ? QStringLiteral("gRep") : tableName;
    try {
        const Db& db = EnsureLocalConnection(session);
        if (!SqlDialect::isValidIdentifier(table) || !db.tableExists(table)) {
            ui.Message(QStringLiteral("The report table %1 doesn't exist; nothing can be printed from it.").arg(table),
                       Ui::Icon::Exclamation);
            return false;
        }
        const QSqlRecord fields = db.handle().record(db.dialect().quoteIdentifier(table));
        QStringList names;
        for (int i = 0; i < fields.count(); ++i)
            names << fields.fieldName(i);
        const int serialPos = names.isEmpty() || names.front().compare(QStringLiteral("HID"), Qt::CaseInsensitive) == 0 ? 1 : 0;
        if (names.size() <= serialPos) {
            ui.Message(QStringLiteral("The report table %1 has no fields to print from.").arg(table), Ui::Icon::Exclamation);
            return false;
        }

        const Copy copy = IsSizeWiseRepCode(grid.Tag()) ? sizeWiseLayout(grid, int(names.size()), serialPos)
                                                        : generalLayout(grid, int(names.size()), serialPos, hiddenCol,
                                                                        lastFieldCol);
        QStringList columns;
        QStringList marks;
        for (int i = serialPos; i < names.size(); ++i) {
            columns << db.dialect().quoteIdentifier(names[i]);
            marks << QStringLiteral("?");
        }
        const QString quoted = db.dialect().quoteIdentifier(table);
        const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(quoted, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        DbTransaction work(db);
        db.exec(QStringLiteral("DELETE FROM ") + quoted);
        // No picture of an earlier print may show beside these rows.
        if (session.UseItemPictures && db.tableExists(QStringLiteral("ImgTlb")))
            db.exec(QStringLiteral("DELETE FROM ImgTlb"));
        for (const QVariantList& values : copy.records)
            db.exec(insert, values);
        work.commit();

        if (copy.placed < copy.shownCols) {
            ui.Message(QStringLiteral("The report table %1 has room for %2 of the %3 columns the grid shows; "
                                      "the last %4 are left out of the printout.")
                           .arg(table)
                           .arg(copy.placed)
                           .arg(copy.shownCols)
                           .arg(copy.shownCols - copy.placed),
                       Ui::Icon::Exclamation);
            return false;
        }
        return true;
    } catch (const DbError& e) {
        // The rollback brought back the rows of the last print; a caller that prints anyway
        // must not print those as if they were this grid.
        try {
            const Db& db = EnsureLocalConnection(session);
            if (SqlDialect::isValidIdentifier(table) && db.tableExists(table))
                db.exec(QStringLiteral("DELETE FROM ") + db.dialect().quoteIdentifier(table));
        } catch (const DbError&) {
            // Nothing more can be done about a file that cannot be written; the message says so.
        }
        ui.Message(QStringLiteral("The report table %1 could not be filled: %2").arg(table, e.message()),
                   Ui::Icon::Exclamation);
        return false;
    }
}

} // namespace Modulemetro
