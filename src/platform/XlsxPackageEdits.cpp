#include "platform/XlsxPackageEdits.h"

#include "platform/XmlSpans.h"

namespace XlsxPackageEdits {

namespace {

// Where a new child of the root goes: before its end tag, the root opened first when it
// closes itself.
void appendToRoot(XmlSpans::Edits& edits, const QString& xml, const XmlSpans::Element& root, const QString& child)
{
    if (root.closesItself())
        edits.replace(root.start, root.end,
                      XmlSpans::opened(xml.mid(root.start, root.end - root.start)) + child
                          + QStringLiteral("</%1>").arg(root.qualifiedName));
    else
        edits.insert(xml.lastIndexOf(u'<', root.end - 1), child);
}

} // namespace

bool editRelationships(QString& xml, const QString& addedElement, QStringView removedTypeEnd, QString& error)
{
    QList<XmlSpans::Element> elements;
    if (!XmlSpans::scan(xml, elements, error))
        return false;
    if (elements.isEmpty())
        return true;
    XmlSpans::Edits edits;
    for (const XmlSpans::Element& e : elements)
        if (e.name == u"Relationship" && !removedTypeEnd.isEmpty() && e.attribute(u"Type").endsWith(removedTypeEnd))
            edits.remove(e.start, e.end);
    if (!addedElement.isEmpty())
        appendToRoot(edits, xml, elements[0], addedElement);
    xml = edits.appliedTo(xml);
    return true;
}

QSet<QString> relationshipIds(const QString& xml)
{
    QSet<QString> ids;
    QList<XmlSpans::Element> elements;
    QString ignored;
    if (XmlSpans::scan(xml, elements, ignored))
        for (const XmlSpans::Element& e : elements)
            if (e.name == u"Relationship")
                ids.insert(e.attribute(u"Id"));
    return ids;
}

QString unusedId(const QSet<QString>& ids)
{
    for (int n = int(ids.size()) + 1;; ++n) {
        const QString id = QStringLiteral("rId%1").arg(n);
        if (!ids.contains(id))
            return id;
    }
}

bool editContentTypes(QString& xml, const QString& addedPart, const QString& addedType, const QString& removedPart,
                      QString& error)
{
    QList<XmlSpans::Element> elements;
    if (!XmlSpans::scan(xml, elements, error))
        return false;
    if (elements.isEmpty())
        return true;
    const QString templateType = QStringLiteral(".template.main+xml");
    XmlSpans::Edits edits;
    for (const XmlSpans::Element& e : elements) {
        if (e.name != u"Override")
            continue;
        const QString type = e.attribute(u"ContentType");
        if (!removedPart.isEmpty() && e.attribute(u"PartName").compare(u'/' + removedPart, Qt::CaseInsensitive) == 0) {
            edits.remove(e.start, e.end);
        } else if (type.contains(templateType)) {
            const QString tag = xml.mid(e.start, e.startTagEnd - e.start);
            edits.replace(e.start, e.startTagEnd,
                          XmlSpans::withAttribute(tag, QStringLiteral("ContentType"),
                                                  QString(type).replace(templateType, QStringLiteral(".sheet.main+xml"))));
        }
    }
    if (!addedPart.isEmpty())
        appendToRoot(edits, xml, elements[0],
                     QStringLiteral("<%1Override PartName=\"/%2\" ContentType=\"%3\"/>")
                         .arg(elements[0].prefix(), XmlSpans::escaped(addedPart), XmlSpans::escaped(addedType)));
    xml = edits.appliedTo(xml);
    return true;
}

QString storedName(const QStringList& parts, const QString& name)
{
    for (const QString& stored : parts)
        if (stored.compare(name, Qt::CaseInsensitive) == 0)
            return stored;
    return name;
}

QString unusedPartName(const QStringList& parts, const QString& folder, const QString& stem)
{
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("%1/%2%3.xml").arg(folder, stem).arg(n);
        if (!parts.contains(name, Qt::CaseInsensitive))
            return name;
    }
}

} // namespace XlsxPackageEdits
