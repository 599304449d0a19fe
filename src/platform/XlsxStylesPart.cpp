#include "platform/XlsxStylesPart.h"

#include "platform/XmlSpans.h"

#include <algorithm>

namespace {

// Number forms every spreadsheet knows by number, without a <numFmt> of their own.
int builtinFormatId(const QString& code)
{
    static const QHash<QString, int> kBuiltin{
        {QStringLiteral("General"), 0}, {QStringLiteral("0"), 1},        {QStringLiteral("0.00"), 2},
        {QStringLiteral("#,##0"), 3},   {QStringLiteral("#,##0.00"), 4},
    };
    return kBuiltin.value(code, -1);
}

} // namespace

bool XlsxStylesPart::parse(const QString& xml, QString& error)
{
    QList<XmlSpans::Element> elements;
    if (!XmlSpans::scan(xml, elements, error))
        return false;
    if (elements.isEmpty() || elements[0].name != u"styleSheet") {
        error = QStringLiteral("it holds no styles");
        return false;
    }
    m_xml = xml;
    m_prefix = elements[0].prefix();
    m_rootTagEnd = elements[0].startTagEnd;
    int cellXfs = -1;
    for (int i = 0; i < elements.size(); ++i) {
        const XmlSpans::Element& e = elements[i];
        if (e.parent == 0 && e.name == u"numFmts") {
            m_formatsTagStart = e.start;
            m_formatsTagEnd = e.startTagEnd;
            m_formatsEnd = e.closesItself() ? -1 : xml.lastIndexOf(u'<', e.end - 1);
        } else if (e.name == u"numFmt") {
            const int id = e.attribute(u"numFmtId").toInt();
            m_formatIds.insert(e.attribute(u"formatCode"), id);
            m_nextFormatId = std::max(m_nextFormatId, id + 1);
        } else if (e.parent == 0 && e.name == u"cellXfs") {
            cellXfs = i;
            m_cellStylesTagStart = e.start;
            m_cellStylesTagEnd = e.startTagEnd;
            m_cellStylesEnd = e.closesItself() ? -1 : xml.lastIndexOf(u'<', e.end - 1);
        } else if (cellXfs >= 0 && e.parent == cellXfs && e.name == u"xf") {
            m_cellStyles.append(xml.mid(e.start, e.end - e.start));
        }
    }
    if (cellXfs < 0 || m_cellStylesEnd < 0) {
        error = QStringLiteral("it has no cell styles");
        return false;
    }
    m_originalCellStyles = int(m_cellStyles.size());
    return true;
}

bool XlsxStylesPart::hasNumberFormat(int style) const
{
    if (style < 0 || style >= m_cellStyles.size())
        return false;
    QList<XmlSpans::Element> xf;
    QString ignored;
    return XmlSpans::scan(m_cellStyles[style], xf, ignored) && !xf.isEmpty() && xf[0].attribute(u"numFmtId").toInt() != 0;
}

int XlsxStylesPart::numberFormatId(const QString& formatCode)
{
    const int builtin = builtinFormatId(formatCode);
    if (builtin >= 0)
        return builtin;
    const auto known = m_formatIds.constFind(formatCode);
    if (known != m_formatIds.constEnd())
        return *known;
    const int id = m_nextFormatId++;
    m_formatIds.insert(formatCode, id);
    m_addedFormats.append({id, formatCode});
    return id;
}

int XlsxStylesPart::withNumberFormat(int style, const QString& formatCode)
{
    const auto known = m_derived.constFind({style, formatCode});
    if (known != m_derived.constEnd())
        return *known;
    const int id = numberFormatId(formatCode);
    QString xf = style >= 0 && style < m_cellStyles.size()
                     ? m_cellStyles[style]
                     : QStringLiteral("<%1xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>").arg(m_prefix);
    const qsizetype tagEnd = xf.indexOf(u'>') + 1;
    QString tag = xf.left(tagEnd);
    tag = XmlSpans::withAttribute(tag, QStringLiteral("numFmtId"), QString::number(id));
    tag = XmlSpans::withAttribute(tag, QStringLiteral("applyNumberFormat"), QStringLiteral("1"));
    m_cellStyles.append(tag + xf.mid(tagEnd));
    const int index = int(m_cellStyles.size()) - 1;
    m_derived.insert({style, formatCode}, index);
    return index;
}

QString XlsxStylesPart::toXml() const
{
    if (m_addedFormats.isEmpty() && m_cellStyles.size() == m_originalCellStyles)
        return m_xml;
    XmlSpans::Edits edits;
    QString formats;
    for (const auto& [id, code] : m_addedFormats)
        formats += QStringLiteral("<%1numFmt numFmtId=\"%2\" formatCode=\"%3\"/>").arg(m_prefix).arg(id).arg(XmlSpans::escaped(code));
    if (!m_addedFormats.isEmpty()) {
        const int count = int(m_formatIds.size());
        if (m_formatsTagStart < 0) {
            // The number forms come first in the part.
            edits.insert(m_rootTagEnd, QStringLiteral("<%1numFmts count=\"%2\">%3</%1numFmts>").arg(m_prefix).arg(count).arg(formats));
        } else {
            const QString tag = m_xml.mid(m_formatsTagStart, m_formatsTagEnd - m_formatsTagStart);
            const QString counted = XmlSpans::withAttribute(XmlSpans::opened(tag), QStringLiteral("count"), QString::number(count));
            if (m_formatsEnd < 0) {
                edits.replace(m_formatsTagStart, m_formatsTagEnd, counted + formats + QStringLiteral("</%1numFmts>").arg(m_prefix));
            } else {
                edits.replace(m_formatsTagStart, m_formatsTagEnd, counted);
                edits.insert(m_formatsEnd, formats);
            }
        }
    }
    const QString tag = m_xml.mid(m_cellStylesTagStart, m_cellStylesTagEnd - m_cellStylesTagStart);
    edits.replace(m_cellStylesTagStart, m_cellStylesTagEnd,
                  XmlSpans::withAttribute(tag, QStringLiteral("count"), QString::number(m_cellStyles.size())));
    QString added;
    for (qsizetype i = m_originalCellStyles; i < m_cellStyles.size(); ++i)
        added += m_cellStyles[i];
    edits.insert(m_cellStylesEnd, added);
    return edits.appliedTo(m_xml);
}
