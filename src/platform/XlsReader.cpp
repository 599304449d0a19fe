#include "platform/XlsReader.h"

#include "platform/DecimalDigits.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include <freexl.h>

namespace XlsReader {

namespace {

struct Handle {
    const void* xls = nullptr;
    ~Handle()
    {
        if (xls)
            freexl_close(xls);
    }
};

QString damaged(const QString& path, int code)
{
    return QStringLiteral("%1 is not an Excel 97-2003 workbook (.xls) or is damaged (error %2).")
        .arg(QDir::toNativeSeparators(path))
        .arg(code);
}

QString cellText(const FreeXL_CellValue& v)
{
    switch (v.type) {
    case FREEXL_CELL_INT:
        return QString::number(v.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return DecimalDigits::fromDouble(v.value.double_value).toPlainString();
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        return QString::fromUtf8(v.value.text_value);
    case FREEXL_CELL_DATE: {
        const QString iso = QString::fromUtf8(v.value.text_value);
        const QDate d = QDate::fromString(iso, Qt::ISODate);
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : iso;
    }
    case FREEXL_CELL_DATETIME: {
        const QString iso = QString::fromUtf8(v.value.text_value);
        const QDateTime dt = QDateTime::fromString(iso, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return dt.isValid() ? dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : iso;
    }
    case FREEXL_CELL_TIME:
        return QString::fromUtf8(v.value.text_value);
    default:
        return {};
    }
}

} // namespace

bool readSheet(const QString& path, const QString& sheetName, SheetData& sheet, QString& error)
{
    if (!QFile::exists(path)) {
        error = QStringLiteral("Cannot open %1: the file does not exist.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    Handle h;
    int rc = freexl_open(QFile::encodeName(path).constData(), &h.xls);
    if (rc != FREEXL_OK) {
        error = damaged(path, rc);
        return false;
    }
    unsigned int info = 0;
    if (freexl_get_info(h.xls, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED) {
        error = QStringLiteral("The workbook %1 is protected by a password.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    unsigned int sheets = 0;
    rc = freexl_get_info(h.xls, FREEXL_BIFF_SHEET_COUNT, &sheets);
    if (rc != FREEXL_OK || sheets == 0) {
        error = rc != FREEXL_OK ? damaged(path, rc)
                                : QStringLiteral("The workbook %1 has no worksheet.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    int chosen = sheetName.isEmpty() ? 0 : -1;
    QString chosenName;
    for (unsigned int i = 0; i < sheets; ++i) {
        const char* name = nullptr;
        if (freexl_get_worksheet_name(h.xls, static_cast<unsigned short>(i), &name) != FREEXL_OK)
            continue;
        const QString text = QString::fromUtf8(name);
        if (int(i) == chosen || (chosen < 0 && text.compare(sheetName, Qt::CaseInsensitive) == 0)) {
            chosen = int(i);
            chosenName = text;
            break;
        }
    }
    if (chosen < 0) {
        error = QStringLiteral("The workbook %1 has no worksheet named \"%2\".")
                    .arg(QDir::toNativeSeparators(path), sheetName);
        return false;
    }
    rc = freexl_select_active_worksheet(h.xls, static_cast<unsigned short>(chosen));
    unsigned int rows = 0;
    unsigned short cols = 0;
    if (rc == FREEXL_OK)
        rc = freexl_worksheet_dimensions(h.xls, &rows, &cols);
    if (rc != FREEXL_OK) {
        error = damaged(path, rc);
        return false;
    }
    SheetData result;
    result.name = chosenName;
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < cols; ++c) {
            FreeXL_CellValue value;
            rc = freexl_get_cell_value(h.xls, r, c, &value);
            if (rc != FREEXL_OK) {
                error = damaged(path, rc);
                return false;
            }
            result.setCell(int(r), int(c), cellText(value));
        }
    }
    sheet = std::move(result);
    return true;
}

} // namespace XlsReader
