#pragma once

#include <QString>

struct Session;

// Where the exports put their files, and how they make room for a new one.
namespace ExportFiles {

// The folder the Excel and CSV exports write to: the session's XlsFolder, or the data
// folder when none is set.
QString folder(const Session& session);

// XlsFolder as opening a company reads it from path.config: the last line that begins
// with "XLS" (any case) and is longer than three characters gives the rest of the line from
// its fifth character on ("XLS=D:\Exports"), trimmed. Empty when there is no such line or
// no file.
QString xlsFolderFromPathConfig(const QString& pathConfigFile);

// The path with an ".xls" ending made ".xlsx": the exports write Office Open XML, and a
// spreadsheet program warns about a file whose name says otherwise.
QString asXlsx(const QString& path);

// Removes the file at the path, also when it is marked read-only; true when nothing is
// there any more. False with the system's reason when it stays (the file is held open,
// the folder refuses, or a folder stands there).
bool removeExisting(const QString& path, QString& error);

} // namespace ExportFiles
