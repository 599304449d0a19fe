#pragma once

#include <QList>
#include <QString>
#include <QXmlStreamAttributes>

#include <map>

// The elements of an XML text with their places in it, and changes made at those places, so
// that a part of a package is changed where it must be and kept byte for byte elsewhere:
// declarations, prefixes, attributes in their order and whatever a later program version
// added stay as the writer left them.
namespace XmlSpans {

struct Element {
    QString name;           // local name
    QString qualifiedName;  // as written, prefix and all
    QString namespaceUri;
    QXmlStreamAttributes attributes;
    int depth = 0;              // the root is 0
    int parent = -1;            // index of the enclosing element, -1 for the root
    qsizetype start = 0;        // where its start tag begins
    qsizetype startTagEnd = 0;  // just after its start tag
    qsizetype end = 0;          // just after its end tag; startTagEnd when it closes itself

    bool closesItself() const { return end == startTagEnd; }
    QString attribute(QStringView localName) const;
    // "x:" when the element is written with the prefix x, else empty.
    QString prefix() const;
};

// Every element of the text in document order. False with the reason in `error` when the
// text is not well-formed XML.
bool scan(const QString& text, QList<Element>& elements, QString& error);

// The start tag with the attribute set to the value: replaced where it stands, else added
// at the end. The value is escaped here.
QString withAttribute(const QString& startTag, const QString& qualifiedName, const QString& value);
// The start tag without the attribute.
QString withoutAttribute(const QString& startTag, const QString& qualifiedName);
// The start tag of an element that closes itself ("<row r="3"/>") as an opening tag.
QString opened(const QString& startTag);

// Text for an attribute value or element content.
QString escaped(const QString& text);

// Changes to a text at places found by `scan`, applied together so that no change shifts
// the places of the others. Replaced ranges must not overlap.
class Edits final {
public:
    void replace(qsizetype start, qsizetype end, const QString& text);
    void insert(qsizetype at, const QString& text) { replace(at, at, text); }
    void remove(qsizetype start, qsizetype end) { replace(start, end, QString()); }
    QString appliedTo(const QString& text) const;
    bool isEmpty() const { return m_edits.empty(); }

private:
    // By start; several insertions at one place keep the order they were made in.
    std::multimap<qsizetype, std::pair<qsizetype, QString>> m_edits;
};

} // namespace XmlSpans
