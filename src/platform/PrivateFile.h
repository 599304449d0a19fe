#pragma once

#include <QString>

// The books (the setup catalogue, the company databases and their backups) belong to the
// operator who runs the program; other users of the computer may not read them. Their files
// are made readable and writable by the owner alone (0600), in folders only he can enter
// (0700). Where the system has no such permissions these do what QDir and QFile would.
namespace PrivateFile {

// Makes `folder` and every missing folder above it, each for its owner alone. A folder that
// exists keeps its permissions: it may be one the operator chose and shares on purpose.
// True when the folder exists afterwards.
bool makeFolder(const QString& folder);

// Creates `path` empty and for its owner alone when nothing is there, so that whatever writes
// it next (the database engine, pg_dump) writes into a private file from its first byte. An
// existing file is left as it is. True when the file exists afterwards.
bool create(const QString& path);

// Takes every permission but the owner's from an existing file, for files a library wrote
// with its own permissions.
bool restrict(const QString& path);

} // namespace PrivateFile
