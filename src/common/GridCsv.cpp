#include "common/GridCsv.h"

#include "platform/Csv.h"
#include "platform/Grid.h"
#include "platform/TextFile.h"
#include "platform/Ui.h"

#include <QDir>
#include <QFileInfo>

namespace Modulemetro {

namespace {

QString cleaned(const Csv::Field& field)
{
    if (!field.quoted && field.text.startsWith(u'\''))
        return field.text.mid(1);
    return Csv::fromSpreadsheet(field.text);
}

} // namespace

bool MSF_ExportCSV(Ui& ui, const QString& path, const Grid& grid, const QString& firstLine, bool silent,
                   CsvFor reader)
{
    if (path.isEmpty())
        return false;
    const auto field = [reader](const QString& text) {
        return reader == CsvFor::Spreadsheet ? Csv::forSpreadsheet(text) : text;
    };
    QString text;
    if (!firstLine.isEmpty())
        text += Csv::quotedIfNeeded(field(firstLine)) + QStringLiteral("\r\n");
    for (int r = 0; r < grid.Rows(); ++r) {
        if (grid.RowHeight(r) <= 0)
            continue;
        QStringList cells;
        for (int c = 0; c < grid.Cols(); ++c)
            if (grid.ColWidth(c) != 0)
                cells.append(field(grid.TextMatrix(r, c)));
        text += Csv::record(cells) + QStringLiteral("\r\n");
    }
    QString error;
    if (!TextFile::write(path, text, TextFile::Bom::With, error)) {
        ui.Message(error, Ui::Icon::None);
        return false;
    }
    if (!silent
        && ui.AskYesNo(QStringLiteral("Data Saved into CSV file. ") + QDir::toNativeSeparators(path)
                           + QStringLiteral("\nDo you want to Open?"),
                       false))
        ui.OpenExternally(path);
    return true;
}

bool MSF_ImportCSV(Ui& ui, Grid& grid, const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    QString text;
    QString error;
    if (!TextFile::read(path, text, error)) {
        ui.Message(error, Ui::Icon::None);
        return false;
    }
    QList<Csv::Record> records;
    if (!Csv::parse(text, records, error)) {
        ui.Message(QStringLiteral("Invalid CSV file!\n") + error, Ui::Icon::Information);
        return false;
    }
    if (records.isEmpty()) {
        ui.Message(QStringLiteral("Empty File!"), Ui::Icon::None);
        return false;
    }

    const Csv::Record& captions = records.first();
    const int cols = int(captions.size());
    grid.setRedraw(false);
    grid.setFixedRows(std::min(grid.FixedRows(), 1));
    grid.setFixedCols(std::min(grid.FixedCols(), cols));
    grid.setRows(2);
    grid.setCols(cols);
    for (int c = 0; c < cols; ++c) {
        grid.setTextMatrix(0, c, cleaned(captions[c]));
        grid.setTextMatrix(1, c, QString());
    }
    for (qsizetype i = 1; i < records.size(); ++i) {
        const int row = grid.Rows() - 1;
        const Csv::Record& fields = records[i];
        for (int c = 0; c < cols && c < fields.size(); ++c)
            grid.setTextMatrix(row, c, cleaned(fields[c]));
        grid.AddItem();
    }
    grid.setRedraw(true);
    return true;
}

} // namespace Modulemetro
