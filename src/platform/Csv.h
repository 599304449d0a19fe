#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// Comma-separated text as spreadsheets write and read it. Fields are written inside double
// quotes with every quote doubled, so a comma, a quote or a line break stays inside its
// field and the file reads back as it was written.
namespace Csv {

// The field inside quotes, its quotes doubled.
QString quoted(const QString& field);
// The field as it is when nothing in it needs quotes, else quoted.
QString quotedIfNeeded(const QString& field);
// The fields quoted and joined by commas; no line end.
QString record(const QStringList& fields);

// The field as a file meant for a spreadsheet should carry it. A spreadsheet that opens a
// CSV file may run a field beginning with "=", "+", "-", "@", a tab or a carriage return as
// a formula, which can reach other files and programs; such a text gets the
// spreadsheet's mark for a text, an apostrophe, in front. Numbers ("-1,234.50") and texts
// of one character are no formulas and stay as they are; a text that already begins with
// apostrophes before such a character gets one more, so that `fromSpreadsheet` gives back
// exactly what went in.
QString forSpreadsheet(const QString& field);
// The field with the apostrophe that `forSpreadsheet` would have put in front taken off.
QString fromSpreadsheet(const QString& field);

struct Field {
    QString text;
    bool quoted = false;  // the field stood inside quotes in the file
};
using Record = QList<Field>;

enum class EmptyLines { Skip, Keep };

// Splits the text into records and fields. A record ends at a carriage return, a line feed
// or both, except inside quotes; empty lines are passed over unless kept (as records of one
// empty field). Inside quotes a doubled quote is one quote, and a quote followed by anything
// but a comma or a line end is kept as a character, as older files wrote quotes without
// doubling them. False, with a sentence for the user in `error`, when a quoted field is
// never closed.
bool parse(QStringView text, QList<Record>& records, QString& error, EmptyLines emptyLines = EmptyLines::Skip);

} // namespace Csv
