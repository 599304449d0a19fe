#pragma once

#include <QString>

// Where report layouts and their pictures are found. Names come from stored rows and from
// layout files, so a name is taken only when it stays inside its folder.
namespace ReportFiles {

// The extension of our layout files.
inline const QString kLayoutExtension = QStringLiteral(".vrl");

// True for a relative name that stays inside its folder: not empty, no drive ("C:"), no
// absolute path ("/x", "\\server\x"), no ".." step. One leading "\" or "/" is allowed, as the
// print set-up stores its names ("\STTR.rpt"); "\" and "/" both separate folders.
bool isSafeRelativeName(const QString& name);

// The name with "\" turned into "/" and the one leading separator removed.
QString normalisedName(const QString& name);

// The layout file's name for a stored report name: a name ending in ".rpt" (any case) is
// found as the layout file of the same base name ("\Ledger.rpt" -> "Ledger.vrl"); other
// names are taken as they are. The name must be safe (see above); the result is relative.
QString layoutNameFor(const QString& storedName);

// `folder` joined with a safe relative name; empty when the name is not safe or when the
// joined path, with links followed, leaves the folder.
QString pathInside(const QString& folder, const QString& relativeName);

// The part of `path` below `folder` ("/r/Sale.vrl" in "/r" gives "Sale.vrl"), separators
// normalised; empty when the path does not lie inside the folder.
QString relativeInside(const QString& folder, const QString& path);

} // namespace ReportFiles
