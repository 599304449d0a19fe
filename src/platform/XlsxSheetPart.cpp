#include "platform/XlsxSheetPart.h"

#include "platform/OoxmlText.h"
#include "platform/XlsxCellRef.h"
#include "platform/XmlSpans.h"

#include <algorithm>
#include <climits>

namespace {

bool isOn(const QString& flag)
{
    return flag == u"1" || flag.compare(u"true", Qt::CaseInsensitive) == 0;
}

// The element with the address put into its start tag, for a cell written without one: a
// cell placed before it would otherwise move it.
QString withAddress(const QString& raw, qsizetype startTagLength, const QString& address)
{
    return XmlSpans::withAttribute(raw.left(startTagLength), QStringLiteral("r"), address) + raw.mid(startTagLength);
}

struct Bounds {
    int top = INT_MAX, left = INT_MAX, bottom = -1, right = -1;
    void add(int row, int col)
    {
        top = std::min(top, row);
        left = std::min(left, col);
        bottom = std::max(bottom, row);
        right = std::max(right, col);
    }
};

} // namespace

bool XlsxSheetPart::parse(const QString& xml, QString& error)
{
    QList<XmlSpans::Element> elements;
    if (!XmlSpans::scan(xml, elements, error))
        return false;
    if (elements.isEmpty() || elements[0].name != u"worksheet") {
        error = QStringLiteral("it is no worksheet");
        return false;
    }
    int sheetData = -1;
    for (int i = 0; i < elements.size(); ++i) {
        const XmlSpans::Element& e = elements[i];
        if (e.parent == 0 && e.name == u"sheetData") {
            sheetData = i;
        } else if (e.parent == 0 && e.name == u"dimension") {
            m_dimensionAt = e.start;
            m_dimension = xml.mid(e.start, e.end - e.start);
        } else if (e.name == u"col" && e.parent >= 0 && elements[e.parent].name == u"cols"
                   && !e.attribute(u"style").isEmpty()) {
            m_columnStyles.push_back({e.attribute(u"min").toInt() - 1, e.attribute(u"max").toInt() - 1,
                                      e.attribute(u"style").toInt()});
        }
    }
    if (sheetData < 0) {
        error = QStringLiteral("the worksheet has no cell table");
        return false;
    }
    const XmlSpans::Element& data = elements[sheetData];
    m_prefix = data.prefix();
    m_sheetDataTag = XmlSpans::opened(xml.mid(data.start, data.startTagEnd - data.start));
    m_before = xml.left(data.start);
    if (m_dimensionAt >= 0)
        m_before.remove(m_dimensionAt, m_dimension.size());
    m_after = xml.mid(data.end);

    int rowIndex = -1;
    for (int i = sheetData + 1; i < elements.size() && elements[i].start < data.end; ++i) {
        const XmlSpans::Element& r = elements[i];
        if (r.parent != sheetData || r.name != u"row")
            continue;
        bool ok = false;
        const int number = r.attribute(u"r").toInt(&ok);
        rowIndex = ok && number >= 1 ? number - 1 : rowIndex + 1;
        Row& row = m_rows[rowIndex];
        row.inPart = true;
        row.startTag = XmlSpans::opened(xml.mid(r.start, r.startTagEnd - r.start));
        if (!ok)
            row.startTag = XmlSpans::withAttribute(row.startTag, QStringLiteral("r"), QString::number(rowIndex + 1));
        if (isOn(r.attribute(u"customFormat")))
            row.style = r.attribute(u"s").toInt();

        int colIndex = -1;
        qsizetype afterCells = r.startTagEnd;
        for (int j = i + 1; j < elements.size() && elements[j].start < r.end; ++j) {
            const XmlSpans::Element& c = elements[j];
            if (c.parent != i || c.name != u"c")
                continue;
            int cellRow = 0;
            int cellCol = 0;
            const bool addressed = XlsxCellRef::parse(c.attribute(u"r"), cellRow, cellCol);
            colIndex = addressed ? cellCol : colIndex + 1;
            const QString raw = xml.mid(c.start, c.end - c.start);
            row.cells[colIndex] =
                addressed ? raw : withAddress(raw, c.startTagEnd - c.start, XlsxCellRef::name(rowIndex, colIndex));
            afterCells = c.end;
        }
        if (!r.closesItself()) {
            const qsizetype endTag = xml.lastIndexOf(u'<', r.end - 1);
            row.tail = xml.mid(afterCells, endTag - afterCells);
        }
    }
    return true;
}

int XlsxSheetPart::styleAt(int row, int col) const
{
    const auto r = m_rows.find(row);
    if (r != m_rows.end()) {
        const auto c = r->second.cells.find(col);
        if (c != r->second.cells.end()) {
            QList<XmlSpans::Element> cell;
            QString ignored;
            return XmlSpans::scan(c->second, cell, ignored) && !cell.isEmpty() ? cell[0].attribute(u"s").toInt() : 0;
        }
        if (r->second.style >= 0)
            return r->second.style;
    }
    for (const ColumnStyle& s : m_columnStyles)
        if (col >= s.first && col <= s.last)
            return s.style;
    return 0;
}

void XlsxSheetPart::put(int row, int col, const QString& cellXml)
{
    Row& r = m_rows[row];
    if (r.startTag.isEmpty())
        r.startTag = QStringLiteral("<%1row r=\"%2\">").arg(m_prefix).arg(row + 1);
    r.changed = true;
    if (cellXml.isEmpty())
        r.cells.erase(col);
    else
        r.cells[col] = cellXml;
}

namespace {

QString styleAttribute(int style)
{
    return style > 0 ? QStringLiteral(" s=\"%1\"").arg(style) : QString();
}

} // namespace

void XlsxSheetPart::setText(int row, int col, const QString& text, int style)
{
    const QString& p = m_prefix;
    put(row, col,
        QStringLiteral("<%1c r=\"%2\"%3 t=\"inlineStr\"><%1is><%1t xml:space=\"preserve\">%4</%1t></%1is></%1c>")
            .arg(p, XlsxCellRef::name(row, col), styleAttribute(style), XmlSpans::escaped(OoxmlText::encoded(text))));
}

void XlsxSheetPart::setNumber(int row, int col, const QString& plainNumber, int style)
{
    put(row, col,
        QStringLiteral("<%1c r=\"%2\"%3><%1v>%4</%1v></%1c>")
            .arg(m_prefix, XlsxCellRef::name(row, col), styleAttribute(style), plainNumber));
}

void XlsxSheetPart::setEmpty(int row, int col, int style)
{
    put(row, col, style > 0 ? QStringLiteral("<%1c r=\"%2\"%3/>").arg(m_prefix, XlsxCellRef::name(row, col), styleAttribute(style))
                            : QString());
}

QString XlsxSheetPart::dimensionTag(const QString& original) const
{
    Bounds b;
    QList<XmlSpans::Element> tag;
    QString ignored;
    if (XmlSpans::scan(original, tag, ignored) && !tag.isEmpty()) {
        for (const QString& corner : tag[0].attribute(u"ref").split(u':')) {
            int row = 0;
            int col = 0;
            if (XlsxCellRef::parse(corner, row, col))
                b.add(row, col);
        }
    }
    for (const auto& [row, r] : m_rows)
        for (const auto& [col, cell] : r.cells)
            b.add(row, col);
    if (b.bottom < 0)
        return original;
    const QString topLeft = XlsxCellRef::name(b.top, b.left);
    const QString bottomRight = XlsxCellRef::name(b.bottom, b.right);
    return XmlSpans::withAttribute(original, QStringLiteral("ref"),
                                   topLeft == bottomRight ? topLeft : topLeft + u':' + bottomRight);
}

QString XlsxSheetPart::toXml() const
{
    const bool changed = std::any_of(m_rows.begin(), m_rows.end(), [](const auto& r) { return r.second.changed; });
    QString xml = m_before;
    if (m_dimensionAt >= 0)
        xml.insert(m_dimensionAt, changed ? dimensionTag(m_dimension) : m_dimension);
    xml += m_sheetDataTag;
    for (const auto& [index, row] : m_rows) {
        if (!row.inPart && row.cells.empty())
            continue;  // made for cells that were then emptied
        // The span of a row's cells is a hint for reading, and wrong once cells are added.
        xml += row.changed ? XmlSpans::withoutAttribute(row.startTag, QStringLiteral("spans")) : row.startTag;
        for (const auto& [col, cell] : row.cells)
            xml += cell;
        xml += row.tail + QStringLiteral("</%1row>").arg(m_prefix);
    }
    xml += QStringLiteral("</%1sheetData>").arg(m_prefix);
    xml += m_after;
    return xml;
}

QString XlsxSheetPart::withoutFormulaResults(const QString& xml)
{
    QList<XmlSpans::Element> elements;
    QString ignored;
    if (!xml.contains(QStringLiteral("f>")) || !XmlSpans::scan(xml, elements, ignored))
        return xml;
    XmlSpans::Edits edits;
    for (int i = 0; i < elements.size(); ++i) {
        const XmlSpans::Element& c = elements[i];
        if (c.name != u"c" || c.closesItself())
            continue;
        int formula = -1;
        int value = -1;
        for (int j = i + 1; j < elements.size() && elements[j].start < c.end; ++j) {
            if (elements[j].parent != i)
                continue;
            if (elements[j].name == u"f")
                formula = j;
            else if (elements[j].name == u"v")
                value = j;
        }
        if (formula < 0 || value < 0)
            continue;
        // The type tells what the held value is; without one it means nothing.
        const QString startTag = xml.mid(c.start, c.startTagEnd - c.start);
        edits.replace(c.start, c.startTagEnd, XmlSpans::withoutAttribute(startTag, QStringLiteral("t")));
        edits.remove(elements[value].start, elements[value].end);
    }
    return edits.isEmpty() ? xml : edits.appliedTo(xml);
}

QString XlsxSheetPart::emptySheet(const QString& mainNamespace)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                          "<worksheet xmlns=\"%1\"><dimension ref=\"A1\"/><sheetViews><sheetView workbookViewId=\"0\"/>"
                          "</sheetViews><sheetFormatPr defaultRowHeight=\"15\"/><sheetData/>"
                          "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>"
                          "</worksheet>")
        .arg(XmlSpans::escaped(mainNamespace));
}
