#pragma once

#include <QString>

#include <optional>

// File names that come from data (a grid's report code, an item's name or picture field, a
// template named in a print set-up) and are looked up in, or written to, one folder. Such a
// name must never reach another folder: "..\..\x" or "/etc/x" is not a name in the folder.
namespace FolderFile {

// True for a name that stays inside any folder: not empty, no "/" or "\", no drive colon,
// not "." or "..", no control characters.
bool isPlainName(const QString& name);

// The folder joined with the name; nullopt when the name is not plain.
std::optional<QString> pathIn(const QString& folder, const QString& name);

// The name with every character that a file name may not hold on any desktop replaced by
// "_", so that a name made from data always lands in the folder meant for it.
QString safeName(const QString& name);

} // namespace FolderFile
