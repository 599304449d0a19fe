#include "platform/XlsxWriter.h"

#include "platform/OoxmlText.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <cmath>

namespace {

constexpr double kPixelsPerPoint = 96.0 / 72.0;
// Pictures are stored at twice the pixels they show with, so that they stay sharp when the
// sheet is zoomed or printed, without carrying a camera's full photograph into every row.
constexpr double kPictureOversample = 2.0;

lxw_color_t colorOf(const QColor& c)
{
    return lxw_color_t((c.red() << 16) | (c.green() << 8) | c.blue());
}

QString sheetNameFrom(const QString& name)
{
    QString result = name;
    for (QChar& c : result)
        if (QStringLiteral("[]:*?/\\").contains(c))
            c = u'_';
    return result.left(31);
}

} // namespace

XlsxWriter::XlsxWriter(const QString& path)
    : m_path(path)
{
    const QFileInfo target(path);
    QTemporaryFile reserve(target.absoluteDir().filePath(QStringLiteral(".~") + target.fileName() + QStringLiteral(".XXXXXX")));
    if (!reserve.open()) {
        fail(QStringLiteral("Cannot write in %1: %2")
                 .arg(QDir::toNativeSeparators(target.absolutePath()), reserve.errorString()));
        return;
    }
    reserve.setAutoRemove(false);
    m_tempPath = reserve.fileName();
    reserve.close();
    m_book = workbook_new(QFile::encodeName(m_tempPath).constData());
    if (!m_book)
        fail(QStringLiteral("Cannot start the workbook %1.").arg(QDir::toNativeSeparators(path)));
}

XlsxWriter::~XlsxWriter()
{
    // libxlsxwriter can only let go of a workbook by writing it; an unsaved one goes to the
    // temporary file, which is then removed.
    if (m_book && !m_closed)
        workbook_close(m_book);
    if (!m_tempPath.isEmpty() && !m_closed)
        QFile::remove(m_tempPath);
}

void XlsxWriter::fail(const QString& text)
{
    if (m_error.isEmpty())
        m_error = text;
}

void XlsxWriter::check(int result)
{
    switch (result) {
    case LXW_NO_ERROR:
        return;
    case LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE:
        fail(QStringLiteral("The data has more rows or columns than a worksheet can hold."));
        return;
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED:
        fail(QStringLiteral("A cell holds more text than a worksheet cell can hold (32,767 characters)."));
        return;
    default:
        fail(QString::fromUtf8(lxw_strerror(lxw_error(result))));
    }
}

lxw_worksheet* XlsxWriter::sheetAt(int sheet)
{
    if (sheet < 0 || size_t(sheet) >= m_sheets.size()) {
        fail(QStringLiteral("The workbook has no worksheet %1.").arg(sheet + 1));
        return nullptr;
    }
    return m_sheets[size_t(sheet)];
}

int XlsxWriter::addSheet(const QString& name)
{
    if (!m_book)
        return -1;
    const QByteArray utf8 = sheetNameFrom(name).toUtf8();
    lxw_worksheet* ws = workbook_add_worksheet(m_book, utf8.isEmpty() ? nullptr : utf8.constData());
    if (!ws) {
        fail(QStringLiteral("The worksheet \"%1\" cannot be added.").arg(name));
        return -1;
    }
    m_sheets.push_back(ws);
    return int(m_sheets.size()) - 1;
}

lxw_format* XlsxWriter::formatFor(const Format& format)
{
    if (format == Format{})
        return nullptr;
    for (const auto& [known, handle] : m_formats)
        if (known == format)
            return handle;
    lxw_format* f = workbook_add_format(m_book);
    if (format.bold)
        format_set_bold(f);
    if (format.fontSize > 0)
        format_set_font_size(f, format.fontSize);
    if (format.fontColor.isValid())
        format_set_font_color(f, colorOf(format.fontColor));
    if (format.fill.isValid()) {
        format_set_pattern(f, LXW_PATTERN_SOLID);
        format_set_bg_color(f, colorOf(format.fill));
    }
    if (format.border)
        format_set_border(f, LXW_BORDER_THIN);
    switch (format.hAlign) {
    case HAlign::Left: format_set_align(f, LXW_ALIGN_LEFT); break;
    case HAlign::Center: format_set_align(f, LXW_ALIGN_CENTER); break;
    case HAlign::Right: format_set_align(f, LXW_ALIGN_RIGHT); break;
    case HAlign::General: break;
    }
    switch (format.vAlign) {
    case VAlign::Top: format_set_align(f, LXW_ALIGN_VERTICAL_TOP); break;
    case VAlign::Center: format_set_align(f, LXW_ALIGN_VERTICAL_CENTER); break;
    case VAlign::Bottom: break;
    }
    if (format.wrap)
        format_set_text_wrap(f);
    if (!format.numberFormat.isEmpty())
        format_set_num_format(f, format.numberFormat.toUtf8().constData());
    m_formats.emplace_back(format, f);
    return f;
}

void XlsxWriter::writeText(int sheet, int row, int col, const QString& text, const Format& format)
{
    if (lxw_worksheet* ws = sheetAt(sheet))
        check(worksheet_write_string(ws, lxw_row_t(row), lxw_col_t(col), OoxmlText::encoded(text).toUtf8().constData(),
                                     formatFor(format)));
}

void XlsxWriter::writeNumber(int sheet, int row, int col, double value, const Format& format)
{
    if (lxw_worksheet* ws = sheetAt(sheet))
        check(worksheet_write_number(ws, lxw_row_t(row), lxw_col_t(col), value, formatFor(format)));
}

void XlsxWriter::writeDate(int sheet, int row, int col, const QDate& date, const Format& format)
{
    lxw_worksheet* ws = sheetAt(sheet);
    if (!ws)
        return;
    Format withForm = format;
    if (withForm.numberFormat.isEmpty())
        withForm.numberFormat = QStringLiteral("dd/mm/yyyy");
    lxw_datetime dt{date.year(), date.month(), date.day(), 0, 0, 0};
    check(worksheet_write_datetime(ws, lxw_row_t(row), lxw_col_t(col), &dt, formatFor(withForm)));
}

void XlsxWriter::writeBlank(int sheet, int row, int col, const Format& format)
{
    if (lxw_worksheet* ws = sheetAt(sheet))
        check(worksheet_write_blank(ws, lxw_row_t(row), lxw_col_t(col), formatFor(format)));
}

void XlsxWriter::mergeCells(int sheet, int firstRow, int firstCol, int lastRow, int lastCol, const QString& text,
                            const Format& format)
{
    if (lxw_worksheet* ws = sheetAt(sheet))
        check(worksheet_merge_range(ws, lxw_row_t(firstRow), lxw_col_t(firstCol), lxw_row_t(lastRow),
                                    lxw_col_t(lastCol), OoxmlText::encoded(text).toUtf8().constData(),
                                    formatFor(format)));
}

void XlsxWriter::setRowHeight(int sheet, int row, double points)
{
    if (lxw_worksheet* ws = sheetAt(sheet))
        check(worksheet_set_row(ws, lxw_row_t(row), points, nullptr));
}

void XlsxWriter::setColumnWidth(int sheet, int col, double characters)
{
    if (lxw_worksheet* ws = sheetAt(sheet))
        check(worksheet_set_column(ws, lxw_col_t(col), lxw_col_t(col), characters, nullptr));
}

bool XlsxWriter::insertPicture(int sheet, int row, int col, const QString& imagePath, double widthPoints,
                               double heightPoints)
{
    lxw_worksheet* ws = sheetAt(sheet);
    if (!ws)
        return false;
    QImageReader reader(imagePath);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    // Stored at 96 dots per inch, the size libxlsxwriter measures pictures by.
    const QSize shown(int(std::lround(widthPoints * kPixelsPerPoint)), int(std::lround(heightPoints * kPixelsPerPoint)));
    QImage stored = image.scaled(shown * kPictureOversample, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    stored.setDotsPerMeterX(3780);
    stored.setDotsPerMeterY(3780);
    QByteArray& bytes = m_pictures.emplace_back();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!stored.save(&buffer, "PNG"))
        return false;
    lxw_image_options options{};
    options.x_scale = 1.0 / kPictureOversample;
    options.y_scale = 1.0 / kPictureOversample;
    options.object_position = LXW_OBJECT_MOVE_AND_SIZE;
    check(worksheet_insert_image_buffer_opt(ws, lxw_row_t(row), lxw_col_t(col),
                                            reinterpret_cast<const unsigned char*>(bytes.constData()),
                                            size_t(bytes.size()), &options));
    return !hasFailed();
}

bool XlsxWriter::save(QString& error)
{
    if (!m_book) {
        error = m_error;
        return false;
    }
    if (!m_closed) {
        m_closed = true;
        const lxw_error rc = workbook_close(m_book);
        m_book = nullptr;
        if (rc != LXW_NO_ERROR)
            fail(QStringLiteral("Cannot write %1: %2")
                     .arg(QDir::toNativeSeparators(m_path), QString::fromUtf8(lxw_strerror(rc))));
    }
    if (hasFailed()) {
        QFile::remove(m_tempPath);
        error = m_error;
        return false;
    }
    if (QFile::exists(m_path) && !QFile::remove(m_path)) {
        QFile::remove(m_tempPath);
        error = QStringLiteral("Cannot replace %1.").arg(QDir::toNativeSeparators(m_path));
        return false;
    }
    QFile temp(m_tempPath);
    if (!temp.rename(m_path)) {
        error = QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(m_path), temp.errorString());
        QFile::remove(m_tempPath);
        return false;
    }
    // A temporary file is made readable by its owner only; the export is an ordinary file.
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return true;
}
