#pragma once

class Db;
struct Session;

namespace Modulemetro {

// The session's scratch file, opened again on `RepDataFile` when it was closed (the print
// routines close it while a report reads the file). Throws DbError when it is closed and no
// scratch file is known, or when the file cannot be opened.
const Db& EnsureLocalConnection(Session& session);

} // namespace Modulemetro
