#include "platform/XmlSpans.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace XmlSpans {

namespace {

QRegularExpression attributePattern(const QString& qualifiedName)
{
    return QRegularExpression(QStringLiteral(R"(\s%1\s*=\s*("[^"]*"|'[^']*'))").arg(QRegularExpression::escape(qualifiedName)));
}

} // namespace

QString Element::attribute(QStringView localName) const
{
    for (const QXmlStreamAttribute& a : attributes)
        if (a.name() == localName)
            return a.value().toString();
    return {};
}

QString Element::prefix() const
{
    const qsizetype colon = qualifiedName.indexOf(u':');
    return colon < 0 ? QString() : qualifiedName.left(colon + 1);
}

bool scan(const QString& text, QList<Element>& elements, QString& error)
{
    QList<Element> found;
    QList<int> open;
    QXmlStreamReader xml(text);
    while (!xml.atEnd()) {
        xml.readNext();
        // The reader's offset stands just after the token it read; a start tag begins at the
        // last "<" before that, as "<" cannot stand inside an attribute value.
        const qsizetype offset = xml.characterOffset();
        if (xml.isStartElement()) {
            Element e;
            e.name = xml.name().toString();
            e.qualifiedName = xml.qualifiedName().toString();
            e.namespaceUri = xml.namespaceUri().toString();
            e.attributes = xml.attributes();
            e.depth = int(open.size());
            e.parent = open.isEmpty() ? -1 : open.last();
            e.start = text.lastIndexOf(u'<', offset - 1);
            e.startTagEnd = offset;
            e.end = offset;
            open.append(int(found.size()));
            found.append(e);
        } else if (xml.isEndElement() && !open.isEmpty()) {
            found[open.takeLast()].end = offset;
        }
    }
    if (xml.hasError()) {
        error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    elements = std::move(found);
    return true;
}

QString withAttribute(const QString& startTag, const QString& qualifiedName, const QString& value)
{
    const QString attribute = QStringLiteral(" %1=\"%2\"").arg(qualifiedName, escaped(value));
    QString tag = startTag;
    const QRegularExpressionMatch m = attributePattern(qualifiedName).match(tag);
    if (m.hasMatch())
        return tag.replace(m.capturedStart(), m.capturedLength(), attribute);
    const qsizetype close = tag.endsWith(QStringLiteral("/>")) ? tag.size() - 2 : tag.size() - 1;
    return tag.insert(close, attribute);
}

QString withoutAttribute(const QString& startTag, const QString& qualifiedName)
{
    QString tag = startTag;
    return tag.remove(attributePattern(qualifiedName));
}

QString opened(const QString& startTag)
{
    if (!startTag.endsWith(QStringLiteral("/>")))
        return startTag;
    QString tag = startTag.chopped(2);
    while (tag.endsWith(u' '))
        tag.chop(1);
    return tag + u'>';
}

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

void Edits::replace(qsizetype start, qsizetype end, const QString& text)
{
    m_edits.emplace(start, std::make_pair(end, text));
}

QString Edits::appliedTo(const QString& text) const
{
    QString result;
    result.reserve(text.size());
    qsizetype at = 0;
    for (const auto& [start, change] : m_edits) {
        const auto& [end, replacement] = change;
        if (start > at)
            result += QStringView(text).mid(at, start - at);
        result += replacement;
        at = std::max(at, end);
    }
    result += QStringView(text).mid(at);
    return result;
}

} // namespace XmlSpans
