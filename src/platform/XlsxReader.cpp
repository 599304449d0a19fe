#include "platform/XlsxReader.h"

#include "platform/DecimalDigits.h"
#include "platform/OoxmlText.h"
#include "platform/XlsxCellRef.h"
#include "platform/XlsxPackage.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace XlsxReader {

namespace {

using XlsxCellRef::kMaxCols;
using XlsxCellRef::kMaxRows;

using Package = XlsxPackage;
using XlsxXml::attribute;

enum class NumberKind { Number, Date, Time, DateTime };

struct SheetRef {
    QString name;
    QString part;  // path inside the package
};

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

struct Workbook {
    QList<SheetRef> sheets;
    QStringList sharedStrings;
    std::vector<NumberKind> styleKinds;  // by cell style index
    bool date1904 = false;
};

// The text of a <si> or <is> element: its own <t>, or its runs' <t>; phonetic guides left out.
QString readRichText(QXmlStreamReader& xml)
{
    QString text;
    const QString outer = xml.name().toString();
    int phonetic = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"rPh")
                ++phonetic;
            else if (xml.name() == u"t" && phonetic == 0)
                text += OoxmlText::decoded(xml.readElementText());
        } else if (xml.isEndElement()) {
            if (xml.name() == u"rPh")
                --phonetic;
            else if (xml.name() == outer)
                break;
        }
    }
    return text;
}

bool readSharedStrings(const Package& pkg, const QString& part, QStringList& strings, QString& error)
{
    const std::optional<QByteArray> data = pkg.part(part, error);
    if (!data)
        return false;
    QXmlStreamReader xml(*data);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"si")
            strings.append(readRichText(xml));
    }
    return !XlsxXml::failed(xml, part, error);
}

// Whether a number format shows a date, a time or both: the date and time letters outside
// quoted text, brackets and escaped characters. "m" alone means minutes beside hours.
NumberKind kindOfFormatCode(const QString& code)
{
    bool date = false, time = false, month = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i].toLower();
        if (c == u'"') {
            const qsizetype close = code.indexOf(u'"', i + 1);
            i = close < 0 ? code.size() : close;
        } else if (c == u'[') {
            const qsizetype close = code.indexOf(u']', i + 1);
            const QString inside = code.mid(i + 1, close < 0 ? -1 : close - i - 1).toLower();
            if (inside == u"h" || inside == u"hh" || inside == u"m" || inside == u"mm" || inside == u"s" || inside == u"ss")
                time = true;
            i = close < 0 ? code.size() : close;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;
        } else if (c == u'd' || c == u'y') {
            date = true;
        } else if (c == u'h' || c == u's') {
            time = true;
        } else if (c == u'm') {
            month = true;
        } else if (c == u';') {
            break;  // the first section decides
        }
    }
    if (month && !time)
        date = true;
    if (date && time)
        return NumberKind::DateTime;
    if (date)
        return NumberKind::Date;
    if (time)
        return NumberKind::Time;
    return NumberKind::Number;
}

NumberKind kindOfBuiltinFormat(int id)
{
    if ((id >= 14 && id <= 17) || (id >= 27 && id <= 36) || (id >= 50 && id <= 58))
        return NumberKind::Date;
    if (id == 22)
        return NumberKind::DateTime;
    if ((id >= 18 && id <= 21) || (id >= 45 && id <= 47))
        return NumberKind::Time;
    return NumberKind::Number;
}

bool readStyles(const Package& pkg, const QString& part, std::vector<NumberKind>& kinds, QString& error)
{
    const std::optional<QByteArray> data = pkg.part(part, error);
    if (!data)
        return false;
    QHash<int, NumberKind> custom;
    QXmlStreamReader xml(*data);
    bool inCellXfs = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"numFmt") {
                custom.insert(attribute(xml, u"numFmtId").toInt(), kindOfFormatCode(attribute(xml, u"formatCode")));
            } else if (xml.name() == u"cellXfs") {
                inCellXfs = true;
            } else if (inCellXfs && xml.name() == u"xf") {
                const int id = attribute(xml, u"numFmtId").toInt();
                kinds.push_back(custom.contains(id) ? custom.value(id) : kindOfBuiltinFormat(id));
            }
        } else if (xml.isEndElement() && xml.name() == u"cellXfs") {
            inCellXfs = false;
        }
    }
    return !XlsxXml::failed(xml, part, error);
}

bool readWorkbook(const Package& pkg, Workbook& book, QString& error)
{
    const QString bookPart = pkg.workbookPart(error);
    if (bookPart.isEmpty())
        return false;
    XlsxPackage::Relationships rels;
    if (!pkg.relationships(bookPart, rels, error))
        return false;

    const std::optional<QByteArray> data = pkg.part(bookPart, error);
    if (!data)
        return false;
    QXmlStreamReader xml(*data);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"workbookPr") {
            const QString v = attribute(xml, u"date1904");
            book.date1904 = v == u"1" || v.compare(u"true", Qt::CaseInsensitive) == 0;
        } else if (xml.name() == u"sheet") {
            const XlsxPackage::Relationship r = rels.value(attribute(xml, u"id"));
            // Chart sheets and dialog sheets hold no cells.
            if (!r.target.isEmpty() && r.type.endsWith(u"/worksheet"))
                book.sheets.append(SheetRef{attribute(xml, u"name"), r.target});
        }
    }
    if (XlsxXml::failed(xml, bookPart, error))
        return false;

    const QString stringsPart = XlsxPackage::targetOfType(rels, u"/sharedStrings");
    if (!stringsPart.isEmpty() && pkg.hasPart(stringsPart) && !readSharedStrings(pkg, stringsPart, book.sharedStrings, error))
        return false;
    const QString stylesPart = XlsxPackage::targetOfType(rels, u"/styles");
    if (!stylesPart.isEmpty() && pkg.hasPart(stylesPart) && !readStyles(pkg, stylesPart, book.styleKinds, error))
        return false;
    return true;
}

QString dateText(double serial, NumberKind kind, bool date1904)
{
    // Day 60 of the 1900 system is the 29 February 1900 that never was; days before it
    // count from 31 December 1899.
    double days = std::floor(serial);
    qint64 seconds = qint64(std::llround((serial - days) * 86400.0));
    if (seconds >= 86400) {
        days += 1;
        seconds -= 86400;
    }
    QDate base = date1904 ? QDate(1904, 1, 1) : (days < 60 ? QDate(1899, 12, 31) : QDate(1899, 12, 30));
    const QDate d = base.addDays(qint64(days));
    const QTime t = QTime(0, 0).addSecs(int(seconds));
    switch (kind) {
    case NumberKind::Date:
        return d.toString(QStringLiteral("dd/MM/yyyy"));
    case NumberKind::Time:
        return t.toString(QStringLiteral("HH:mm:ss"));
    default:
        return d.toString(QStringLiteral("dd/MM/yyyy")) + u' ' + t.toString(QStringLiteral("HH:mm:ss"));
    }
}

QString numberText(const QString& raw, NumberKind kind, bool date1904)
{
    bool ok = false;
    const double value = raw.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return raw;
    if (kind != NumberKind::Number && value >= 0 && value < 2958466)  // up to 31/12/9999
        return dateText(value, kind, date1904);
    return DecimalDigits::fromDouble(value).toPlainString();
}

// An ISO date as a cell of type "d" holds it.
QString isoDateText(const QString& raw)
{
    const QDateTime dt = QDateTime::fromString(raw, Qt::ISODate);
    if (dt.isValid())
        return dt.time() == QTime(0, 0) ? dt.date().toString(QStringLiteral("dd/MM/yyyy"))
                                        : dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    const QDate d = QDate::fromString(raw, Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : raw;
}

bool readCells(const Package& pkg, const Workbook& book, const SheetRef& ref, SheetData& sheet, QString& error)
{
    const std::optional<QByteArray> data = pkg.part(ref.part, error);
    if (!data)
        return false;
    QXmlStreamReader xml(*data);
    int row = -1;
    int col = -1;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"row") {
            bool ok = false;
            const int r = attribute(xml, u"r").toInt(&ok);
            row = ok ? r - 1 : row + 1;
            col = -1;
            if (row < 0 || row >= kMaxRows) {
                error = QStringLiteral("The workbook is damaged: %1 has a row outside the sheet.").arg(ref.part);
                return false;
            }
            continue;
        }
        if (xml.name() != u"c")
            continue;
        const QString r = attribute(xml, u"r");
        if (r.isEmpty()) {
            ++col;
            if (row < 0 || col >= kMaxCols) {
                error = QStringLiteral("The workbook is damaged: %1 has a cell outside the sheet.").arg(ref.part);
                return false;
            }
        } else if (!XlsxCellRef::parse(r, row, col)) {
            error = QStringLiteral("The workbook is damaged: %1 has a cell named \"%2\".").arg(ref.part, r);
            return false;
        }
        const QString type = attribute(xml, u"t");
        const int style = attribute(xml, u"s").toInt();
        const NumberKind kind = style >= 0 && size_t(style) < book.styleKinds.size() ? book.styleKinds[size_t(style)]
                                                                                     : NumberKind::Number;
        QString raw;
        bool haveValue = false;
        QString text;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isEndElement() && xml.name() == u"c")
                break;
            if (!xml.isStartElement())
                continue;
            if (xml.name() == u"v") {
                raw = xml.readElementText();
                haveValue = true;
            } else if (xml.name() == u"is") {
                text = readRichText(xml);
            }
        }
        if (type == u"inlineStr") {
            // text already read
        } else if (!haveValue) {
            continue;
        } else if (type == u"s") {
            bool ok = false;
            const int index = raw.toInt(&ok);
            if (!ok || index < 0 || index >= book.sharedStrings.size()) {
                error = QStringLiteral("The workbook is damaged: %1 refers to a text that is missing.").arg(ref.part);
                return false;
            }
            text = book.sharedStrings[index];
        } else if (type == u"str") {
            text = OoxmlText::decoded(raw);
        } else if (type == u"e") {
            text = raw;
        } else if (type == u"b") {
            text = raw.trimmed() == u"1" ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        } else if (type == u"d") {
            text = isoDateText(raw);
        } else {
            text = numberText(raw, kind, book.date1904);
        }
        sheet.setCell(row, col, text);
    }
    return !XlsxXml::failed(xml, ref.part, error);
}

bool openWorkbook(const QString& path, Package& pkg, Workbook& book, QString& error)
{
    if (!pkg.open(path, error) || !readWorkbook(pkg, book, error))
        return false;
    if (book.sheets.isEmpty()) {
        error = QStringLiteral("The workbook %1 has no worksheet.").arg(native(path));
        return false;
    }
    return true;
}

} // namespace

bool sheetNames(const QString& path, QStringList& names, QString& error)
{
    Package pkg;
    Workbook book;
    if (!openWorkbook(path, pkg, book, error))
        return false;
    names.clear();
    for (const SheetRef& s : book.sheets)
        names.append(s.name);
    return true;
}

bool readSheet(const QString& path, const QString& sheetName, SheetData& sheet, QString& error)
{
    Package pkg;
    Workbook book;
    if (!openWorkbook(path, pkg, book, error))
        return false;
    const SheetRef* ref = &book.sheets.first();
    if (!sheetName.isEmpty()) {
        ref = nullptr;
        for (const SheetRef& s : book.sheets)
            if (s.name.compare(sheetName, Qt::CaseInsensitive) == 0) {
                ref = &s;
                break;
            }
        if (!ref) {
            error = QStringLiteral("The workbook %1 has no worksheet named \"%2\".").arg(native(path), sheetName);
            return false;
        }
    }
    SheetData result;
    result.name = ref->name;
    if (!readCells(pkg, book, *ref, result, error))
        return false;
    sheet = std::move(result);
    return true;
}

} // namespace XlsxReader
