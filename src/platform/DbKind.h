#pragma once

// The two database engines the program runs on: an embedded file for one operator, a
// server for several.
enum class DbKind {
    SQLite,
    PostgreSQL,
};
