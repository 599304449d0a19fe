#include "common/SizeGrids.h"

#include "common/CatalogueNames.h"
#include "common/LocalConnection.h"
#include "core/Session.h"
#include "platform/Db.h"
#include "platform/Grid.h"
#include "platform/Ui.h"

#include <QHash>
#include <QSqlRecord>

#include <algorithm>

namespace Modulemetro {

namespace {

constexpr int kLastCaptionField = 40;

const QStringList& letterSizes()
{
    static const QStringList sizes = {QStringLiteral("S"),   QStringLiteral("M"),   QStringLiteral("L"),
                                      QStringLiteral("XL"),  QStringLiteral("XXL"), QStringLiteral("2XL"),
                                      QStringLiteral("3XL"), QStringLiteral("4XL"), QStringLiteral("5XL"),
                                      QStringLiteral("6XL"), QStringLiteral("7XL")};
    return sizes;
}

// The letter shown under a numeric size: the summary knows 28 as XXS, the registers 30 as F.
enum class LetterFor { SizeGrid, NumSizeCols };

QString letterOf(const QString& size, LetterFor use)
{
    static const QHash<QString, QString> letters = {
        {QStringLiteral("32"), QStringLiteral("S")},   {QStringLiteral("34"), QStringLiteral("M")},
        {QStringLiteral("36"), QStringLiteral("L")},   {QStringLiteral("38"), QStringLiteral("XL")},
        {QStringLiteral("40"), QStringLiteral("XXL")}, {QStringLiteral("42"), QStringLiteral("3XL")},
        {QStringLiteral("44"), QStringLiteral("4XL")}, {QStringLiteral("46"), QStringLiteral("5XL")},
        {QStringLiteral("48"), QStringLiteral("6XL")}, {QStringLiteral("50"), QStringLiteral("7XL")},
    };
    if (size == u"28")
        return use == LetterFor::SizeGrid ? QStringLiteral("XXS") : QString();
    if (size == u"30")
        return use == LetterFor::SizeGrid ? QStringLiteral("XS") : QStringLiteral("F");
    return letters.value(size);
}

QStringList sizeRows(const Db& db, const QString& condition, const QVariantList& values)
{
    QStringList sizes;
    DbQuery q = db.query(QStringLiteral("SELECT LupResult FROM LookupQel WHERE LupCode = ?%1 ORDER BY LookupID")
                             .arg(condition),
                         QVariantList{QStringLiteral("SIZE")} + values);
    while (q.next())
        sizes << q.text(0);
    return sizes;
}

QString marks(qsizetype count)
{
    QStringList m;
    for (qsizetype i = 0; i < count; ++i)
        m << QStringLiteral("?");
    return m.join(QStringLiteral(", "));
}

QStringList numericSizes(const Db& db)
{
    QVariantList letters;
    for (const QString& l : letterSizes())
        letters << l;
    return sizeRows(db, QStringLiteral(" AND LupResult NOT IN (%1)").arg(marks(letters.size())), letters);
}

QStringList chosenSizes(const Db& db, const QString& sizeList, bool allSizes)
{
    QVariantList listed;
    for (const QString& s : sizeList.split(u','))
        if (!s.trimmed().isEmpty())
            listed << s.trimmed();
    if (!listed.isEmpty()) {
        const QStringList found = sizeRows(db, QStringLiteral(" AND LupResult IN (%1)").arg(marks(listed.size())), listed);
        return found.isEmpty() ? sizeRows(db, {}, {}) : found;
    }
    return allSizes ? sizeRows(db, {}, {}) : numericSizes(db);
}

void layOutGrid(Grid& grid, const QStringList& sizes, bool allSizes, bool newLayout, const Session& session)
{
    grid.setRows(3);
    grid.setFixedRows(allSizes ? 1 : 2);
    if (newLayout) {
        grid.setCols(3);
        grid.setColAlignment(1, Grid::AlignLeftCenter);
        grid.setColWidth(1, 1500);
        grid.setTextMatrix(0, 0, QStringLiteral("SN"));
        grid.setTextMatrix(0, 1, QStringLiteral("Article"));
    }
    // The sizes begin in the grid's last column, which each size pushes one further on.
    int col = grid.Cols() - 1;
    grid.setRowData(1, 0);
    for (const QString& size : sizes) {
        grid.setCols(grid.Cols() + 1);
        grid.setTextMatrix(0, col, size);
        const QString letter = allSizes ? QString() : letterOf(size, LetterFor::SizeGrid);
        if (!letter.isEmpty()) {
            grid.setTextMatrix(1, col, letter);
            grid.setRowData(1, col);
        }
        ++col;
    }
    grid.setCols(grid.Cols() + 1);
    const int last = grid.Cols() - 1;
    grid.setTextMatrix(0, last - 1, QStringLiteral("ND"));
    grid.setTextMatrix(0, last, session.UsePkt && session.StockRepInPkt
                                    ? QStringLiteral("Total (") + session.PktTerm + QStringLiteral(")")
                                    : QStringLiteral("Total (Pcs)"));
    grid.setTextMatrix(1, last, QStringLiteral("Qty."));
    grid.setColWidth(last, 1200);
    const int narrow = grid.ColWidth(last) * 3 / 4;
    for (int c = 2; c < last; ++c)
        grid.setColWidth(c, narrow);
    grid.setColWidth(0, narrow);
}

qint16 writeCaptions(Session& session, const QStringList& sizes)
{
    const Db& local = EnsureLocalConnection(session);
    const QString table = CheckedTable(local, QStringLiteral("FieldsRep"));
    const QSqlRecord record = local.handle().record(table);
    QStringList fields;
    for (int i = 0; i < record.count(); ++i)
        fields << record.fieldName(i);
    const bool hid = !fields.isEmpty() && fields.front().compare(QStringLiteral("HID"), Qt::CaseInsensitive) == 0;
    const int first = hid ? 1 : 0;
    const int lastSizeField = std::min(kLastCaptionField, int(fields.size()) - 1);
    if (lastSizeField < first)
        throw DbError(QStringLiteral("-1"), QStringLiteral("The print table FieldsRep has no caption fields."));

    QStringList captions{QStringLiteral("Article")};
    for (const QString& size : sizes) {
        if (first + captions.size() > lastSizeField)
            break;
        captions << size;
    }
    const int next = first + int(captions.size());
    // Every field after the sizes is emptied: headings of an earlier, longer print must not
    // show beside these.
    QStringList sets;
    QVariantList values;
    for (int i = first; i < fields.size(); ++i) {
        sets << local.dialect().quoteIdentifier(fields[i]) + QStringLiteral(" = ?");
        values << (i < next ? captions[i - first] : QStringLiteral(""));
    }
    if (local.exec(QStringLiteral("UPDATE %1 SET %2").arg(table, sets.join(QStringLiteral(", "))), values) == 0)
        throw DbError(QStringLiteral("-1"), QStringLiteral("The print table FieldsRep has no row to write."));
    return qint16(next);
}

} // namespace

bool InitSizeGrid(qint16& nextCol, const QString& sizeList, bool allSizes, bool gridForm, Grid* grid, bool newLayout,
                  Session& session, Ui& ui)
{
    try {
        const QStringList sizes = chosenSizes(session.CompanyConnection, sizeList, allSizes);
        if (sizes.isEmpty())
            return false;
        if (gridForm) {
            if (!grid)
                return false;
            layOutGrid(*grid, sizes, allSizes, newLayout, session);
        } else {
            nextCol = writeCaptions(session, sizes);
        }
        return true;
    } catch (const DbError& e) {
        ui.Message(e.text());
    } catch (const std::exception& e) {
        ui.Message(QString::fromStdString(e.what()));
    }
    return false;
}

void AddNumSizeCols(Grid& grid, const Session& session, Ui& ui)
{
    try {
        const QStringList sizes = numericSizes(session.CompanyConnection);
        if (sizes.isEmpty())
            return;
        grid.setRows(3);
        grid.setRowHeight(1, 250);
        grid.setFixedRows(2);
        const int firstNew = grid.Cols();
        for (const QString& size : sizes) {
            grid.setCols(grid.Cols() + 1);
            const int col = grid.Cols() - 1;
            grid.setTextMatrix(0, col, size);
            grid.setTextMatrix(1, col, letterOf(size, LetterFor::NumSizeCols));
        }
        for (int c = firstNew; c < grid.Cols(); ++c)
            grid.setColWidth(c, 600);
    } catch (const DbError& e) {
        ui.Message(e.text());
    } catch (const std::exception& e) {
        ui.Message(QString::fromStdString(e.what()));
    }
}

} // namespace Modulemetro
