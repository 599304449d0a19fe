#include "common/GridExcelExport.h"

#include "common/ExportFiles.h"
#include "common/GridSheetCells.h"
#include "common/ItemPictures.h"
#include "common/SheetColumnWidths.h"
#include "core/Session.h"
#include "platform/DbError.h"
#include "platform/FolderFile.h"
#include "platform/Grid.h"
#include "platform/Ui.h"
#include "platform/XlsxWriter.h"

#include <QDir>
#include <QFile>

#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

namespace Modulemetro {

namespace {

const QString kActiveOpen = QStringLiteral("Excel file is Active/Open, please close it and try again!");

// What the two exports do differently.
struct Rules {
    int hiddenAtOrBelow;  // a row height or column width at or below this is not exported
    bool secondDateColumn;
    bool phoneColumn;
};

constexpr Rules kCurrent{30, true, true};
constexpr Rules kOlder{0, false, false};

constexpr double kPictureRowPoints = 80;
constexpr double kPictureColumnChars = 20;
constexpr double kPictureWidthPoints = 100;
constexpr double kPictureHeightPoints = 80;

// A failure that ends the export, with the sentence the user sees.
struct ExportFailure {
    QString text;
    bool fileInUse = false;  // the file could not be replaced: most often it is open elsewhere
};

bool isDateHeader(const QString& upper)
{
    return upper == u"DATE" || upper == u"VOUCH DATE" || upper == u"DUE ON" || upper == u"ORDER DATE"
        || upper == u"LOG DATE";
}

// The columns whose cells are read as dates: the first and the last of the date headers,
// and with the current rules the second one as well.
std::set<int> dateColumns(const Grid& grid, const Rules& rules)
{
    std::vector<int> dates;
    if (grid.Rows() > 0)
        for (int c = 0; c < grid.Cols(); ++c)
            if (isDateHeader(grid.TextMatrix(0, c).toUpper()))
                dates.push_back(c);
    std::set<int> chosen;
    if (dates.empty())
        return chosen;
    chosen.insert(dates.front());
    if (rules.secondDateColumn && dates.size() > 1)
        chosen.insert(dates[1]);
    chosen.insert(dates.back());
    return chosen;
}

int phoneColumn(const Grid& grid, const Rules& rules)
{
    int phone = -1;
    if (!rules.phoneColumn || grid.Rows() == 0)
        return phone;
    for (int c = 0; c < grid.Cols(); ++c) {
        const QString upper = grid.TextMatrix(0, c).toUpper();
        if (!isDateHeader(upper) && (upper == u"TELEPHONE" || upper == u"MOBILE"))
            phone = c;
    }
    return phone;
}

void writeGrid(const Session& session, XlsxWriter& w, int sheet, const Rules& rules, const Grid& grid,
               const QString& title, bool pictures, bool append, const Grid* appendGrid)
{
    std::optional<ItemPictures> itemPictures;
    if (pictures)
        itemPictures.emplace(session, grid);
    // The title runs on over the empty cells beside it and sets no width.
    w.writeText(sheet, 0, 0, title);

    const std::set<int> dates = dateColumns(grid, rules);
    const int phone = phoneColumn(grid, rules);
    std::vector<int> visibleCols;
    for (int c = 0; c < grid.Cols(); ++c)
        if (grid.ColWidth(c) > rules.hiddenAtOrBelow)
            visibleCols.push_back(c);
    const int pictureCol = int(visibleCols.size());
    SheetColumnWidths widths;
    for (size_t k = 0; k < visibleCols.size(); ++k)
        widths.atLeastTwips(int(k), grid.ColWidth(visibleCols[k]));

    int sheetRow = 2;
    for (int r = 0; r < grid.Rows(); ++r) {
        if (grid.RowHeight(r) <= rules.hiddenAtOrBelow)
            continue;
        for (size_t k = 0; k < visibleCols.size(); ++k) {
            const int c = visibleCols[k];
            const QString text = grid.TextMatrix(r, c);
            if (dates.count(c)) {
                if (const std::optional<QDate> d = GridSheetCells::readDate(text)) {
                    w.writeDate(sheet, sheetRow, int(k), *d);
                    widths.fit(int(k), d->toString(QStringLiteral("dd/MM/yyyy")));
                    continue;
                }
            }
            if (c == phone && !text.isEmpty())
                w.writeText(sheet, sheetRow, int(k), text);
            else
                GridSheetCells::writeTyped(w, sheet, sheetRow, int(k), text);
            widths.fit(int(k), text.trimmed());
        }
        if (itemPictures) {
            const QString picture = itemPictures->pictureFor(r);
            if (!picture.isEmpty()) {
                w.setRowHeight(sheet, sheetRow, kPictureRowPoints);
                widths.atLeast(pictureCol, kPictureColumnChars);
                w.insertPicture(sheet, sheetRow, pictureCol, picture, kPictureWidthPoints, kPictureHeightPoints);
            }
        }
        ++sheetRow;
    }

    if (append && appendGrid && appendGrid->Rows() > 0 && appendGrid->Cols() > 0) {
        // Below the first grid as it stands on screen, hidden rows counted: four rows apart.
        const int corner = grid.Rows() + 4;
        GridSheetCells::writeTyped(w, sheet, corner, 0, appendGrid->TextMatrix(0, 0));
        widths.fit(0, appendGrid->TextMatrix(0, 0).trimmed());
        for (int j = 1; j < appendGrid->Rows(); ++j) {
            for (int m = 0; m < appendGrid->Cols(); ++m) {
                GridSheetCells::writeTyped(w, sheet, corner + j, m, appendGrid->TextMatrix(j, m));
                widths.fit(m, appendGrid->TextMatrix(j, m).trimmed());
            }
        }
    }
    widths.apply(w, sheet);
}

void makeRoomFor(const QString& path)
{
    QString error;
    if (!ExportFiles::removeExisting(path, error))
        throw ExportFailure{kActiveOpen + u'\n' + error, true};
}

void writeWorkbook(const Session& session, const Rules& rules, const QString& path, const Grid& grid,
                   const QString& title, bool pictures, bool append, const Grid* appendGrid)
{
    XlsxWriter w(path);
    const int sheet = w.addSheet();
    writeGrid(session, w, sheet, rules, grid, title, pictures, append, appendGrid);
    QString error;
    if (!w.save(error))
        throw ExportFailure{error, false};
}

// The one place where a failed export is told: a file that cannot be replaced with the
// information icon, anything else as its own description.
template <typename Work> void runExport(Ui& ui, Work work)
{
    try {
        BusyPointer busy(ui);
        work();
    } catch (const ExportFailure& failure) {
        ui.Message(failure.text, failure.fileInUse ? Ui::Icon::Information : Ui::Icon::None);
    } catch (const DbError& e) {
        ui.Message(e.message(), Ui::Icon::None);
    } catch (const std::exception& e) {
        ui.Message(QString::fromStdString(e.what()), Ui::Icon::None);
    }
}

} // namespace

void MSF_ExportExcel(const Session& session, Ui& ui, const Grid& grid, const QString& title, QString& fileName,
                     bool pictures, bool append, const Grid* appendGrid)
{
    if (session.NewExcelExport == 0) {
        MSF_ExportExcelOld(session, ui, grid, title, fileName, pictures, append, appendGrid);
        return;
    }
    bool written = false;
    runExport(ui, [&] {
        if (fileName.isEmpty()) {
            const QString name = grid.Tag().isEmpty() ? QStringLiteral("EXLvelto") : FolderFile::safeName(grid.Tag());
            fileName = QDir(ExportFiles::folder(session)).filePath(name + QStringLiteral(".xlsx"));
        } else {
            fileName = ExportFiles::asXlsx(fileName);
        }
        makeRoomFor(fileName);
        writeWorkbook(session, kCurrent, fileName, grid, title, pictures, append, appendGrid);
        written = true;
    });
    if (written && ui.AskYesNo(QStringLiteral("Data Exported to Excel..\nDo you want to Open?"), false))
        ui.OpenExternally(fileName);
}

void MSF_ExportExcelOld(const Session& session, Ui& ui, const Grid& grid, const QString& title, QString& fileName,
                        bool pictures, bool append, const Grid* appendGrid)
{
    bool written = false;
    runExport(ui, [&] {
        const QString scratch = QDir(ExportFiles::folder(session)).filePath(QStringLiteral("Myfile0.xlsx"));
        makeRoomFor(scratch);
        const bool ownName = !fileName.isEmpty();
        fileName = ownName ? ExportFiles::asXlsx(fileName) : scratch;
        if (ownName)
            makeRoomFor(fileName);
        writeWorkbook(session, kOlder, fileName, grid, title, pictures, append, appendGrid);
        if (!ownName)
            QFile::setPermissions(fileName, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        written = true;
    });
    if (!written)
        return;
    ui.Message(QStringLiteral("Data Exported to Excel.."), Ui::Icon::None);
    ui.OpenExternally(fileName);
}

} // namespace Modulemetro
