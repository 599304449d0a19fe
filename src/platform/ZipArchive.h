#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Zip archives through libzip: backups and branch packets travel in them. Every function
// returns false and puts a sentence for the user into `error` when it fails.
namespace ZipArchive {

// The end-of-central-directory record alone: an archive with no entries, 22 bytes.
QByteArray emptyArchive();

// Writes an archive with no entries at `zipPath`, replacing any file there.
bool writeEmpty(const QString& zipPath, QString& error);
// A new archive at `zipPath` (replacing any file there) holding the file under its own name;
// nothing is left at `zipPath` when it fails after the empty archive was written.
bool createWithFile(const QString& zipPath, const QString& filePath, QString& error);

// Adds the file under its own name (no folders), replacing an entry of that name.
bool addFile(const QString& zipPath, const QString& filePath, QString& error);
// Adds every item of the folder under its path relative to the folder, sub-folders too.
// The archive itself is left out when it lies inside the folder.
bool addFolderItems(const QString& zipPath, const QString& folder, QString& error);

// Writes the entries into the existing archive, replacing entries of the same name and
// keeping their places, and removes the entries named in `removed`; every other entry stays
// as it is. libzip writes the changed archive beside the old one and puts it in place as
// it closes, so a failure leaves the archive as it was.
bool updateEntries(const QString& zipPath, const QList<QPair<QString, QByteArray>>& entries,
                   const QStringList& removed, QString& error);

// The names of the entries as stored ("sub/file.txt"; folders end in "/").
bool entryNames(const QString& zipPath, QStringList& names, QString& error);

// True when the entry, extracted under a folder, stays inside it: no absolute path, no
// drive letter, no ".." step, nothing empty. Separators may be "/" or "\".
bool isSafeEntryName(const QString& name);

// Extracts every entry into the existing folder, replacing files of the same name. An
// archive with any unsafe entry name is refused as a whole, and so is one that cannot be
// read to its end: entries are extracted into a staging folder first, so a refusal or a
// damaged archive writes nothing into the folder.
bool extractAll(const QString& zipPath, const QString& folder, QString& error);

} // namespace ZipArchive
