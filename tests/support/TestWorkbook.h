#pragma once

#include "platform/Grid.h"
#include "platform/SheetData.h"
#include "platform/SpreadsheetReader.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <zip.h>

// Grids made from rows of texts, and looks inside the workbooks the exports write: their
// cells as our reader gets them and the raw parts where a test needs what a cell is (text
// or number), where a picture sits or which cells are merged. Tests that use it link libzip.
namespace TestWorkbook {

using Rows = QList<QStringList>;

// A grid holding the rows, as wide as its widest row; one fixed row and column.
inline Grid* gridOf(QObject* owner, const Rows& rows, const QString& tag = {})
{
    auto* g = new Grid(QStringLiteral("MSF"), owner);
    int cols = 1;
    for (const QStringList& r : rows)
        cols = std::max(cols, int(r.size()));
    g->setCols(cols);
    g->setRows(std::max(int(rows.size()), 1));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            g->setTextMatrix(r, c, rows[r][c]);
    g->setTag(tag);
    return g;
}

// The grid's texts as rows.
inline Rows textsOf(const Grid& g)
{
    Rows rows;
    for (int r = 0; r < g.Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < g.Cols(); ++c)
            cells.append(g.TextMatrix(r, c));
        rows.append(cells);
    }
    return rows;
}

// The first sheet's cells as rows, empty cells at the end of a row dropped; empty when the
// file cannot be read.
inline Rows cellsOf(const QString& path)
{
    SheetData sheet;
    QString error;
    if (!SpreadsheetReader::readSheet(path, {}, sheet, error))
        return {};
    Rows rows;
    for (int r = 0; r < sheet.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < sheet.columnCount(); ++c)
            cells.append(sheet.cell(r, c));
        while (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        rows.append(cells);
    }
    return rows;
}

// One part of the package ("xl/worksheets/sheet1.xml"); empty when it is not there.
inline QByteArray part(const QString& path, const QString& name)
{
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!archive)
        return {};
    QByteArray data;
    zip_stat_t st;
    if (zip_stat(archive, name.toUtf8().constData(), 0, &st) == 0) {
        if (zip_file_t* f = zip_fopen(archive, name.toUtf8().constData(), 0)) {
            data.resize(qsizetype(st.size));
            zip_fread(f, data.data(), st.size);
            zip_fclose(f);
        }
    }
    zip_discard(archive);
    return data;
}

// The part of the workbook's first sheet, as the workbook lists its sheets.
inline QString firstSheetPart(const QString& path)
{
    const QString book = QString::fromUtf8(part(path, QStringLiteral("xl/workbook.xml")));
    const QString id = QRegularExpression(QStringLiteral("<sheet [^>]*r:id=\"([^\"]+)\"")).match(book).captured(1);
    const QString rels = QString::fromUtf8(part(path, QStringLiteral("xl/_rels/workbook.xml.rels")));
    const QString target =
        QRegularExpression(QStringLiteral("<Relationship Id=\"%1\"[^>]*Target=\"([^\"]+)\"").arg(id)).match(rels).captured(1);
    if (target.isEmpty())
        return QStringLiteral("xl/worksheets/sheet1.xml");
    return target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
}

// The opening tag of a cell of the first sheet (`<c r="B3" s="2" t="s">`); empty when the
// sheet has no such cell.
inline QString cellTag(const QString& path, const QString& ref)
{
    const QString xml = QString::fromUtf8(part(path, firstSheetPart(path)));
    const QRegularExpression re(QStringLiteral("<c r=\"%1\"[^>]*>").arg(ref));
    return re.match(xml).captured(0);
}

// Whether the cell holds a text (rather than a number or date), shared or in the cell.
inline bool isText(const QString& path, const QString& ref)
{
    const QString tag = cellTag(path, ref);
    return tag.contains(QStringLiteral("t=\"s\"")) || tag.contains(QStringLiteral("t=\"inlineStr\""));
}

} // namespace TestWorkbook
