#pragma once

#include <QString>

class Ui;

// Zip archives for backups and branch packets. Everything is done before the call returns:
// callers may use the archive or the extracted files at once.
namespace ContextIDs_QRC {

// Writes an archive with no entries to `path` (22 bytes), replacing a file of that name.
// A failure shows the system's text (exclamation, title "Error") and returns false.
bool CreateEmptyZip(const QString& path, Ui& ui);

// `action`, in any case of letters:
//   "ZIPFILE"   `source` is a file, `target` the archive: a new archive holding the file;
//   "ZIPFOLDER" `source` is a folder, `target` the archive: a new archive of its items;
//   "UNZIP"     `source` is the archive, `target` an existing folder: every entry extracted,
//               files of the same name replaced.
// The archive's path gains ".ZIP" when it does not end in it (any case), and the caller
// sees the completed path. An empty source or target, or another action, does nothing.
// Returns true when the archive was written or extracted; a failure shows its reason. An
// archive whose entries would land outside the folder is refused whole, and nothing is
// extracted from it.
bool ZipUnzip(const QString& action, QString& source, QString& target, Ui& ui);

} // namespace ContextIDs_QRC
