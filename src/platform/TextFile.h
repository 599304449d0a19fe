#pragma once

#include <QByteArray>
#include <QString>

// Text files that the program exchanges with spreadsheets and other programs. They are
// written as UTF-8, with a byte-order mark when a spreadsheet program will open them (it
// would read them in the system's code page otherwise). Older files of this program and
// files from other programs are often in the Windows code page: reading takes UTF-8 when
// the bytes are valid UTF-8 and Windows-1252 otherwise.
namespace TextFile {

enum class Bom { Without, With };

// The bytes as text: UTF-8 (a leading byte-order mark dropped) when they are valid UTF-8,
// else Windows-1252.
QString decode(const QByteArray& bytes);

// Reads and decodes the whole file; false with a sentence for the user in `error` when it
// cannot be read or is not text (it holds NUL bytes).
bool read(const QString& path, QString& text, QString& error);

// Replaces the file with the text as UTF-8 in one step: a failure leaves an existing file
// as it was. The text is written as given; callers choose their line ends.
bool write(const QString& path, const QString& text, Bom bom, QString& error);

} // namespace TextFile
