#pragma once

#include <QColor>
#include <QDate>
#include <QString>

#include <list>
#include <memory>
#include <utility>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

// How a cell looks; the default is the workbook's plain cell.
struct XlsxFormat {
    enum class HAlign { General, Left, Center, Right };
    enum class VAlign { Bottom, Top, Center };

    bool bold = false;
    double fontSize = 0;   // points; 0 is the workbook's own
    QColor fontColor;      // invalid: the workbook's own
    QColor fill;           // invalid: no fill
    bool border = false;   // a thin continuous line on every side
    HAlign hAlign = HAlign::General;
    VAlign vAlign = VAlign::Bottom;
    bool wrap = false;     // wrap the text; the row then grows to fit it when opened
    QString numberFormat;  // "dd/mm/yyyy", "#,##0.00"; empty is General
    bool operator==(const XlsxFormat&) const = default;
};

// Writes an Excel workbook (.xlsx) through libxlsxwriter. Cells are addressed by sheet, row
// and column counted from 0. The workbook is built in memory and a temporary file and only
// `save` puts it in place, in one rename, so a failed export never leaves half a file under
// the name the user will open. The first failure of any step is kept and `save` reports it.
class XlsxWriter final {
public:
    using Format = XlsxFormat;
    using HAlign = XlsxFormat::HAlign;
    using VAlign = XlsxFormat::VAlign;

    explicit XlsxWriter(const QString& path);
    ~XlsxWriter();
    XlsxWriter(const XlsxWriter&) = delete;
    XlsxWriter& operator=(const XlsxWriter&) = delete;

    // Adds a worksheet and returns its number (0 first). Characters a sheet name may not
    // hold become "_"; an empty name gives "Sheet1", "Sheet2", ...
    int addSheet(const QString& name = {});

    void writeText(int sheet, int row, int col, const QString& text, const Format& format = {});
    void writeNumber(int sheet, int row, int col, double value, const Format& format = {});
    // A date value; shown as day/month/four-digit year unless the format names another form.
    void writeDate(int sheet, int row, int col, const QDate& date, const Format& format = {});
    // A cell with a format and no value (borders and fills on empty cells).
    void writeBlank(int sheet, int row, int col, const Format& format);
    void mergeCells(int sheet, int firstRow, int firstCol, int lastRow, int lastCol, const QString& text,
                    const Format& format);
    void setRowHeight(int sheet, int row, double points);
    void setColumnWidth(int sheet, int col, double characters);
    // The picture stretched to the given size, its top-left corner on the cell's, moving
    // and sizing with the cells. False (and nothing inserted) when the file is no picture.
    bool insertPicture(int sheet, int row, int col, const QString& imagePath, double widthPoints,
                       double heightPoints);

    bool hasFailed() const { return !m_error.isEmpty(); }
    // Writes the workbook and puts it at the path, replacing a file there. False with a
    // sentence for the user when any step failed; the path is then left as it was.
    bool save(QString& error);

private:
    lxw_worksheet* sheetAt(int sheet);
    lxw_format* formatFor(const Format& format);
    void check(int result);
    void fail(const QString& text);

    QString m_path;
    QString m_tempPath;
    lxw_workbook* m_book = nullptr;
    std::vector<lxw_worksheet*> m_sheets;
    std::vector<std::pair<Format, lxw_format*>> m_formats;
    std::list<QByteArray> m_pictures;  // kept alive until the workbook is written
    QString m_error;
    bool m_closed = false;
};
