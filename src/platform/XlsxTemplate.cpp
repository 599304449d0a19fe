#include "platform/XlsxTemplate.h"

#include "platform/XlsxPackageEdits.h"
#include "platform/XlsxSheetPart.h"
#include "platform/XlsxStylesPart.h"
#include "platform/XlsxWorkbookPart.h"
#include "platform/XmlSpans.h"
#include "platform/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>

namespace {

using Parts = QList<QPair<QString, QByteArray>>;

const QString kContentTypesPart = QStringLiteral("[Content_Types].xml");
const QString kWorksheetType =
    QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml");

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString damaged(const QString& part, const QString& reason)
{
    return QStringLiteral("The workbook is damaged: %1: %2").arg(part, reason);
}

std::optional<QString> partText(const XlsxPackage& package, const QString& name, QString& error)
{
    const std::optional<QByteArray> bytes = package.part(name, error);
    if (!bytes)
        return std::nullopt;
    QString text = QString::fromUtf8(*bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

// A name not yet taken, "Sheet4" in a workbook of three sheets, as a spreadsheet names a
// sheet it adds.
QString newSheetName(const QList<XlsxWorkbookPart::Sheet>& sheets)
{
    for (int n = int(sheets.size()) + 1;; ++n) {
        const QString name = QStringLiteral("Sheet%1").arg(n);
        if (std::none_of(sheets.begin(), sheets.end(), [&](const XlsxWorkbookPart::Sheet& s) {
                return s.name.compare(name, Qt::CaseInsensitive) == 0;
            }))
            return name;
    }
}

// The workbook part with the relationships that lead from it to its sheets and styles.
struct Book {
    QString part;
    XlsxPackage::Relationships rels;
    XlsxWorkbookPart xml;
    QString relsPart;
    QString relsXml;
};

bool readBook(const XlsxPackage& package, Book& book, QString& error)
{
    book.part = package.workbookPart(error);
    if (book.part.isEmpty() || !package.relationships(book.part, book.rels, error))
        return false;
    const std::optional<QString> xml = partText(package, book.part, error);
    if (!xml)
        return false;
    if (!book.xml.parse(*xml, error)) {
        error = damaged(book.part, error);
        return false;
    }
    book.relsPart = XlsxPackage::relationshipsPartOf(book.part);
    const std::optional<QString> rels = partText(package, book.relsPart, error);
    if (!rels)
        return false;
    book.relsXml = *rels;
    return true;
}

// A new worksheet part, its relationship and its place among the sheets: before the
// active one. Empty when the workbook has no worksheet to take the kind of relationship from.
struct AddedSheet {
    QString part;
    QString relationshipId;
    QString relationship;  // the <Relationship> element
};

AddedSheet addSheet(const XlsxPackage& package, Book& book)
{
    AddedSheet added;
    for (const XlsxPackage::Relationship& r : book.rels) {
        if (!r.type.endsWith(u"/worksheet"))
            continue;
        added.part = XlsxPackageEdits::unusedPartName(package.partNames(), XlsxPackage::folderOf(r.target),
                                                      QStringLiteral("sheet"));
        added.relationshipId = XlsxPackageEdits::unusedId(XlsxPackageEdits::relationshipIds(book.relsXml));
        const QString bookFolder = XlsxPackage::folderOf(book.part) + u'/';
        const QString target = added.part.startsWith(bookFolder) ? added.part.mid(bookFolder.size()) : u'/' + added.part;
        added.relationship = QStringLiteral("<Relationship Id=\"%1\" Type=\"%2\" Target=\"%3\"/>")
                                 .arg(added.relationshipId, XmlSpans::escaped(r.type), XmlSpans::escaped(target));
        book.xml.insertSheet(book.xml.activeSheet(), newSheetName(book.xml.sheets()), added.relationshipId);
        break;
    }
    return added;
}

QString firstWorksheet(const XlsxPackage& package, const Book& book, const AddedSheet& added)
{
    for (const XlsxWorkbookPart::Sheet& s : book.xml.sheets()) {
        if (!added.part.isEmpty() && s.relationshipId == added.relationshipId)
            return added.part;
        const XlsxPackage::Relationship r = book.rels.value(s.relationshipId);
        if (r.type.endsWith(u"/worksheet") && package.hasPart(r.target))
            return r.target;
    }
    return {};
}

// The copy put together beside the target and put in place in one rename.
bool writeCopy(const QByteArray& templateBytes, const Parts& parts, const QStringList& removed, const QString& path,
               QString& error)
{
    const QFileInfo target(path);
    QTemporaryFile temp(target.absoluteDir().filePath(QStringLiteral(".~") + target.fileName() + QStringLiteral(".XXXXXX")));
    if (!temp.open() || temp.write(templateBytes) != templateBytes.size() || !temp.flush()) {
        error = QStringLiteral("Cannot write in %1: %2").arg(native(target.absolutePath()), temp.errorString());
        return false;
    }
    temp.close();
    if (!ZipArchive::updateEntries(temp.fileName(), parts, removed, error))
        return false;
    if (QFile::exists(path) && !QFile::remove(path)) {
        error = QStringLiteral("Cannot replace %1.").arg(native(path));
        return false;
    }
    if (!temp.rename(path)) {
        error = QStringLiteral("Cannot write %1: %2").arg(native(path), temp.errorString());
        return false;
    }
    temp.setAutoRemove(false);
    // A temporary file is made readable by its owner only; the copy is an ordinary file.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return true;
}

} // namespace

bool XlsxTemplate::open(const QString& templatePath, QString& error)
{
    m_path = templatePath;
    return m_package.open(templatePath, error);
}

void XlsxTemplate::setText(int row, int col, const QString& text)
{
    m_cells[{row, col}] = Cell{Cell::Kind::Text, text, {}};
}

void XlsxTemplate::setNumber(int row, int col, const QString& plainNumber, const QString& numberFormat)
{
    m_cells[{row, col}] = Cell{Cell::Kind::Number, plainNumber, numberFormat};
}

void XlsxTemplate::setEmpty(int row, int col)
{
    m_cells[{row, col}] = Cell{};
}

void XlsxTemplate::writeCells(XlsxSheetPart& sheet, XlsxStylesPart* styles) const
{
    for (const auto& [place, cell] : m_cells) {
        const auto [row, col] = place;
        int style = sheet.styleAt(row, col);
        switch (cell.kind) {
        case Cell::Kind::Text:
            sheet.setText(row, col, cell.value, style);
            break;
        case Cell::Kind::Number:
            if (styles && !cell.numberFormat.isEmpty() && !styles->hasNumberFormat(style))
                style = styles->withNumberFormat(style, cell.numberFormat);
            sheet.setNumber(row, col, cell.value, style);
            break;
        case Cell::Kind::Empty:
            sheet.setEmpty(row, col, style);
            break;
        }
    }
}

bool XlsxTemplate::saveAs(const QString& path, QString& error)
{
    Book book;
    if (!readBook(m_package, book, error))
        return false;
    const AddedSheet added = m_addSheet ? addSheet(m_package, book) : AddedSheet{};
    const QString sheetPart = firstWorksheet(m_package, book, added);
    if (sheetPart.isEmpty()) {
        error = QStringLiteral("The workbook %1 has no worksheet.").arg(native(m_path));
        return false;
    }

    // The cells, with the styles they need.
    const std::optional<QString> sheetXml = sheetPart == added.part ? XlsxSheetPart::emptySheet(book.xml.mainNamespace())
                                                                    : partText(m_package, sheetPart, error);
    if (!sheetXml)
        return false;
    XlsxSheetPart sheet;
    if (!sheet.parse(*sheetXml, error)) {
        error = damaged(sheetPart, error);
        return false;
    }
    const QString stylesPart = XlsxPackage::targetOfType(book.rels, u"/styles");
    std::optional<XlsxStylesPart> styles;
    if (!stylesPart.isEmpty() && m_package.hasPart(stylesPart)) {
        const std::optional<QString> xml = partText(m_package, stylesPart, error);
        if (!xml)
            return false;
        styles.emplace();
        if (!styles->parse(*xml, error)) {
            error = damaged(stylesPart, error);
            return false;
        }
    }
    writeCells(sheet, styles ? &*styles : nullptr);
    book.xml.recalculateOnOpen();

    // The chain of formula cells is the spreadsheet's record of the order it worked them out
    // in; it no longer fits the cells and is left for the spreadsheet to make again.
    const QString calcChain = XlsxPackage::targetOfType(book.rels, u"/calcChain");
    std::optional<QString> types = partText(m_package, kContentTypesPart, error);
    if (!types)
        return false;
    if (!XlsxPackageEdits::editRelationships(book.relsXml, added.relationship, u"/calcChain", error)) {
        error = damaged(book.relsPart, error);
        return false;
    }
    if (!XlsxPackageEdits::editContentTypes(*types, added.part, kWorksheetType, calcChain, error)) {
        error = damaged(kContentTypesPart, error);
        return false;
    }
    Parts parts{{book.part, book.xml.toXml().toUtf8()},
                {book.relsPart, book.relsXml.toUtf8()},
                {sheetPart, XlsxSheetPart::withoutFormulaResults(sheet.toXml()).toUtf8()},
                {kContentTypesPart, types->toUtf8()}};
    if (styles)
        parts.append({stylesPart, styles->toXml().toUtf8()});
    // Formulas on the other sheets may count the cells written too.
    for (const XlsxPackage::Relationship& r : book.rels) {
        if (!r.type.endsWith(u"/worksheet") || r.target == sheetPart || !m_package.hasPart(r.target))
            continue;
        const std::optional<QString> xml = partText(m_package, r.target, error);
        if (!xml)
            return false;
        const QString withoutResults = XlsxSheetPart::withoutFormulaResults(*xml);
        if (withoutResults != *xml)
            parts.append({r.target, withoutResults.toUtf8()});
    }
    const QStringList stored = m_package.partNames();
    for (auto& part : parts)
        part.first = XlsxPackageEdits::storedName(stored, part.first);
    const QStringList removed = calcChain.isEmpty() ? QStringList() : QStringList{XlsxPackageEdits::storedName(stored, calcChain)};
    return writeCopy(m_package.bytes(), parts, removed, path, error);
}
