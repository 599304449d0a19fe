#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

class SqlDialect;

// The tables the generic pick list (ClassPop::Pop) may be pointed at, with the column that
// keys each row, the columns a list may show and the columns a list may be limited by. The
// names come from the windows' own code, never from the user; a name outside this list is
// refused all the same, so no text can reach the statement as SQL.
struct PickListTable {
    QString table;
    QString key;
    QStringList shown;
    QStringList conditions;
};

namespace PickListTables {

// The table of that name, in any case; nullopt for a table no window lists.
std::optional<PickListTable> find(QStringView table);

// A shown column of the table, quoted for the engine; nullopt for any other text.
std::optional<QString> shownColumn(const PickListTable& table, QStringView column, const SqlDialect& dialect);

// A condition column of the table, or that column trimmed of blanks on both sides as the
// windows write it ("LTRIM(RTRIM(RF1))"), quoted for the engine; nullopt for any other text.
std::optional<QString> conditionColumn(const PickListTable& table, QStringView column, const SqlDialect& dialect);

} // namespace PickListTables
