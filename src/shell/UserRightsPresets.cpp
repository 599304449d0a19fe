#include "shell/UserRightsPresets.h"

#include "core/App.h"
#include "platform/DbTransaction.h"

#include <QList>

namespace Modulemetro {

namespace {

// Which of the user's rows a preset statement changes. "Entry" rows are those whose menu
// entry exists; the others are reached only by the statements on all rows.
enum class Rows {
    SettingsEntries,       // entries of type "SET": settings and set-up
    OtherEntries,          // every other type
    AboveGroupLevel,       // entries whose feature level is above the group code
    UpToGroupLevel,        // ... at or below it
    LevelOtherThan4,       // entries of any level but 4
    AccountsOnlyHidden,    // rows of the entries 4, 5, 8, 10 and 2013 (the main menu's "Print")
    All,
};

// The values a statement writes; nullptr leaves the column as it is.
struct Preset {
    Rows rows;
    const char* save;
    const char* update;
    const char* del;
    const char* print;
    const char* view;
    int dsp;
};

QList<Preset> presetOf(quint8 group)
{
    switch (group) {
    case 2:
        return {{Rows::SettingsEntries, "N", "N", "N", "N", "N", 0},
                {Rows::OtherEntries, "Y", "N", "N", "N", "Y", 1}};
    case 3:
    case 6:
        return {{Rows::AboveGroupLevel, "Y", "N", "N", "Y", "N", 0},
                {Rows::UpToGroupLevel, "Y", "N", "N", "N", "Y", 1}};
    case 4:
        return {{Rows::SettingsEntries, "Y", "N", "N", "Y", "Y", 1},
                {Rows::OtherEntries, "Y", "Y", "Y", "Y", "Y", 1}};
    case 5:
        return {{Rows::LevelOtherThan4, "Y", "Y", "Y", "Y", "Y", 1},
                {Rows::AccountsOnlyHidden, nullptr, nullptr, nullptr, nullptr, "N", 0}};
    case 8:
    case 16:
        return {{Rows::All, "Y", "Y", "Y", "Y", "Y", 1}};
    default:
        return {};
    }
}

// The row filter after "WHERE UserID = ?", with its values. A NULL feature level matches
// none of the level filters, so such entries keep their rights.
QString rowFilter(Rows rows, quint8 group, QVariantList& params)
{
    const QString entries = QStringLiteral(" AND MMID IN (SELECT MMID FROM _MConfig WHERE %1)");
    switch (rows) {
    case Rows::SettingsEntries:
        params << QStringLiteral("SET");
        return entries.arg(QStringLiteral("MType = ?"));
    case Rows::OtherEntries:
        params << QStringLiteral("SET");
        return entries.arg(QStringLiteral("MType <> ?"));
    case Rows::AboveGroupLevel:
        params << int(group);
        return entries.arg(QStringLiteral("iMaintain > ?"));
    case Rows::UpToGroupLevel:
        params << int(group);
        return entries.arg(QStringLiteral("iMaintain <= ?"));
    case Rows::LevelOtherThan4:
        params << 4;
        return entries.arg(QStringLiteral("iMaintain <> ?"));
    case Rows::AccountsOnlyHidden:
        params << 4 << 5 << 8 << 10 << 2013;
        return QStringLiteral(" AND MMID IN (?, ?, ?, ?, ?)");
    case Rows::All:
        break;
    }
    return QString();
}

} // namespace

void SetUserRights(App& app, quint8 group, qint32 userId)
{
    const QList<Preset> presets = presetOf(group);
    if (presets.isEmpty())
        return;

    const Db& db = app.session.CompanyConnection;
    DbTransaction work(db);
    for (const Preset& p : presets) {
        QStringList assignments;
        QVariantList params;
        const std::pair<const char*, const char*> columns[] = {
            {"Is_Save", p.save}, {"Is_Update", p.update}, {"Is_Delete", p.del},
            {"Is_Print", p.print}, {"Is_View", p.view}};
        for (const auto& [column, value] : columns) {
            if (!value)
                continue;
            assignments << QStringLiteral("%1 = ?").arg(QLatin1String(column));
            params << QString::fromLatin1(value);
        }
        assignments << QStringLiteral("Dsp = ?");
        params << p.dsp << userId;
        const QString sql = QStringLiteral("UPDATE USER_RIGHTS SET %1 WHERE UserID = ?").arg(assignments.join(u", "))
            + rowFilter(p.rows, group, params);
        db.exec(sql, params);
    }
    work.commit();
}

} // namespace Modulemetro
