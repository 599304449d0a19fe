#pragma once

#include "platform/LibZipHandles.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <optional>

// An Office Open XML package (.xlsx) opened for reading: its parts by name and the
// relationships that tie them together. The whole file is read into memory first, so that
// paths with any characters open the same way on every desktop. Failures come back as a
// sentence for the user.
class XlsxPackage final {
public:
    struct Relationship {
        QString type;    // the full type URI
        QString target;  // the part's path inside the package ("xl/worksheets/sheet1.xml")
    };
    using Relationships = QHash<QString, Relationship>;  // by id

    bool open(const QString& path, QString& error);
    // The file as it was read.
    const QByteArray& bytes() const { return m_bytes; }

    bool hasPart(const QString& name) const;
    std::optional<QByteArray> part(const QString& name, QString& error) const;
    // Every entry's name as stored.
    QStringList partNames() const;

    // The relationships of a part ("" for the package's own); none when it has no
    // relationship part. External targets are left out.
    bool relationships(const QString& part, Relationships& rels, QString& error) const;
    // The workbook part: where the package's relationships lead, else the usual place.
    QString workbookPart(QString& error) const;

    // "xl/" + "_rels/" + "workbook.xml.rels" for "xl/workbook.xml".
    static QString relationshipsPartOf(const QString& part);
    static QString folderOf(const QString& part);
    // A relationship's target as a path in the package: "worksheets/sheet1.xml" from the
    // folder "xl", "/xl/x.xml" and "../x.xml" as well.
    static QString resolve(const QString& baseFolder, const QString& target);
    // The target of the first relationship whose type ends so ("/styles").
    static QString targetOfType(const Relationships& rels, QStringView typeSuffix);

private:
    QByteArray m_bytes;
    LibZip::Archive m_archive;
};

// Helpers for reading package parts with QXmlStreamReader.
namespace XlsxXml {

// The attribute of that local name, whatever its namespace prefix (relationship ids come
// with a prefix that depends on the writer).
QString attribute(const QXmlStreamReader& xml, QStringView localName);
// True, with the sentence in `error`, when the reader met broken XML in the part.
bool failed(const QXmlStreamReader& xml, const QString& part, QString& error);

} // namespace XlsxXml
