#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

// The bookkeeping parts of a workbook package, changed when a part is added or taken out:
// the relationships that lead to parts and the list of the parts' content types. Each
// change keeps the rest of the part as it was written.
namespace XlsxPackageEdits {

// The relationships part with a <Relationship> element added (when not empty) and the
// relationships whose type ends so taken out (when not empty). False with the reason when
// the part is no readable XML.
bool editRelationships(QString& xml, const QString& addedElement, QStringView removedTypeEnd, QString& error);
// Every relationship id the part holds, those to outside targets too.
QSet<QString> relationshipIds(const QString& xml);
// An id that none of them is ("rId7").
QString unusedId(const QSet<QString>& ids);

// The content types with an override for an added part, without the one of a removed part,
// and with a template's workbook type made that of a workbook: a copy of a template is a
// workbook the user edits, and a spreadsheet refuses a template type under .xlsx.
bool editContentTypes(QString& xml, const QString& addedPart, const QString& addedType, const QString& removedPart,
                      QString& error);

// The name a part is stored under. Parts are looked up without regard to case, as
// spreadsheets do; written back, a part must keep its stored name, or the package would
// hold it twice.
QString storedName(const QStringList& parts, const QString& name);
// "xl/worksheets/sheet4.xml": the folder, the stem and the first number not taken.
QString unusedPartName(const QStringList& parts, const QString& folder, const QString& stem);

} // namespace XlsxPackageEdits
