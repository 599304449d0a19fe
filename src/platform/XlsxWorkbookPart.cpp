#include "platform/XlsxWorkbookPart.h"

#include "platform/XmlSpans.h"

#include <QStringList>

#include <algorithm>

bool XlsxWorkbookPart::parse(const QString& xml, QString& error)
{
    QList<XmlSpans::Element> elements;
    if (!XmlSpans::scan(xml, elements, error))
        return false;
    if (elements.isEmpty() || elements[0].name != u"workbook") {
        error = QStringLiteral("it is no workbook");
        return false;
    }
    m_xml = xml;
    m_namespace = elements[0].namespaceUri;
    m_prefix = elements[0].prefix();
    m_calcGoesBefore = xml.lastIndexOf(u'<', elements[0].end - 1);
    // The elements that follow <calcPr> in a workbook part, in the order they must keep.
    static const QStringList kAfterCalc{QStringLiteral("oleSize"), QStringLiteral("customWorkbookViews"),
                                        QStringLiteral("pivotCaches"), QStringLiteral("smartTagPr"),
                                        QStringLiteral("smartTagTypes"), QStringLiteral("webPublishing"),
                                        QStringLiteral("fileRecoveryPr"), QStringLiteral("webPublishObjects"),
                                        QStringLiteral("extLst")};
    for (const XmlSpans::Element& e : elements) {
        if (e.name == u"sheet" && e.depth == 2) {
            m_original.append(int(m_sheetStarts.size()));
            m_sheets.append({e.attribute(u"name"), e.attribute(u"id")});
            m_sheetStarts.append(e.start);
            m_sheetTag = e.qualifiedName;
            for (const QXmlStreamAttribute& a : e.attributes)
                if (a.name() == u"id")
                    m_idAttribute = a.qualifiedName().toString();
            m_nextSheetId = std::max(m_nextSheetId, e.attribute(u"sheetId").toInt() + 1);
        } else if (e.name == u"sheets" && e.parent == 0) {
            m_sheetsEnd = e.closesItself() ? -1 : xml.lastIndexOf(u'<', e.end - 1);
        } else if (e.name == u"workbookView" && m_view.start < 0) {
            m_view = {e.start, e.startTagEnd};
            m_active = e.attribute(u"activeTab").toInt();
        } else if (e.name == u"definedName" && !e.attribute(u"localSheetId").isEmpty()) {
            m_localNames.append({e.start, e.startTagEnd});
            m_localSheets.append(e.attribute(u"localSheetId").toInt());
        } else if (e.name == u"calcPr" && e.parent == 0) {
            m_calc = {e.start, e.startTagEnd};
        } else if (e.parent == 0 && kAfterCalc.contains(e.name)) {
            m_calcGoesBefore = std::min(m_calcGoesBefore, e.start);
        }
    }
    if (m_sheets.isEmpty() || m_sheetsEnd < 0) {
        error = QStringLiteral("the workbook has no sheet");
        return false;
    }
    if (m_idAttribute.isEmpty())
        m_idAttribute = QStringLiteral("r:id");
    m_active = std::clamp(m_active, 0, int(m_sheets.size()) - 1);
    return true;
}

void XlsxWorkbookPart::insertSheet(int position, const QString& name, const QString& relationshipId)
{
    position = std::clamp(position, 0, int(m_sheets.size()));
    // It goes before the first sheet of the part that stands at or after its place.
    qsizetype at = m_sheetsEnd;
    for (int i = position; i < m_sheets.size(); ++i) {
        if (m_original[i] >= 0) {
            at = m_sheetStarts[m_original[i]];
            break;
        }
    }
    const Sheet sheet{name, relationshipId};
    m_inserted.append({at, sheet, m_nextSheetId++});
    m_sheets.insert(position, sheet);
    m_original.insert(position, -1);
    if (m_active >= position)
        ++m_active;
    for (int& local : m_localSheets)
        if (local >= position)
            ++local;
}

void XlsxWorkbookPart::recalculateOnOpen()
{
    m_recalculate = true;
}

QString XlsxWorkbookPart::toXml() const
{
    XmlSpans::Edits edits;
    for (const Insertion& i : m_inserted) {
        edits.insert(i.at, QStringLiteral("<%1 name=\"%2\" sheetId=\"%3\" %4=\"%5\"/>")
                             .arg(m_sheetTag, XmlSpans::escaped(i.sheet.name))
                             .arg(i.sheetId)
                             .arg(m_idAttribute, XmlSpans::escaped(i.sheet.relationshipId)));
    }
    if (!m_inserted.isEmpty()) {
        if (m_view.start >= 0)
            edits.replace(m_view.start, m_view.end,
                          XmlSpans::withAttribute(m_xml.mid(m_view.start, m_view.end - m_view.start),
                                                  QStringLiteral("activeTab"), QString::number(m_active)));
        for (qsizetype n = 0; n < m_localNames.size(); ++n) {
            const Place& p = m_localNames[n];
            edits.replace(p.start, p.end,
                          XmlSpans::withAttribute(m_xml.mid(p.start, p.end - p.start), QStringLiteral("localSheetId"),
                                                  QString::number(m_localSheets[n])));
        }
    }
    if (m_recalculate) {
        if (m_calc.start >= 0)
            edits.replace(m_calc.start, m_calc.end,
                          XmlSpans::withAttribute(m_xml.mid(m_calc.start, m_calc.end - m_calc.start),
                                                  QStringLiteral("fullCalcOnLoad"), QStringLiteral("1")));
        else
            edits.insert(m_calcGoesBefore, QStringLiteral("<%1calcPr fullCalcOnLoad=\"1\"/>").arg(m_prefix));
    }
    return edits.appliedTo(m_xml);
}
