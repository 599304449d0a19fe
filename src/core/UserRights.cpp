#include "core/UserRights.h"

#include "core/App.h"
#include "database/BuiltinSchema.h"
#include "database/SchemaDdl.h"

namespace Modulemetro {

namespace {

// The rights a caller may ask about; a name from anywhere else never reaches the SQL.
const QStringList kRights = {QStringLiteral("Is_View"), QStringLiteral("Is_Save"), QStringLiteral("Is_Update"),
                             QStringLiteral("Is_Delete"), QStringLiteral("Is_Print")};

QString rightColumn(const QString& right)
{
    for (const QString& r : kRights)
        if (r.compare(right, Qt::CaseInsensitive) == 0)
            return r;
    return QString();
}

} // namespace

bool ChkUserRight(App& app, qint32 mmid, const QString& right)
{
    if (mmid < 0)
        return true;
    // The commands of this range need no right while they have no menu entry of their own;
    // one that has (the Display in Book value lists, which change data) is held to its
    // rights rows like any master, and a missing row denies.
    if (mmid >= 5003 && mmid <= 9999) {
        bool hasEntry = false;
        try {
            hasEntry = app.session.CompanyConnection.exists(QStringLiteral("SELECT 1 FROM _MConfig WHERE MMID = ?"), {mmid});
        } catch (const DbError&) {
        }
        if (!hasEntry)
            return true;
    }
    const QString column = rightColumn(right);
    if (column.isEmpty())
        return false;
    const qint32 lookedUp = mmid == 5001 ? 2057 : mmid == 5002 ? 2058 : mmid;
    try {
        DbQuery q = app.session.CompanyConnection.query(
            QStringLiteral("SELECT r.%1, r.Is_Save, r.Is_Update FROM get_UserRights r "
                           "INNER JOIN _QelUsers u ON u.UserID = r.UserID "
                           "WHERE UPPER(u.UserName) = ? AND r.Dsp = 1 AND r.MMID = ?")
                .arg(column),
            {app.session.CurrentUserName.toUpper(), lookedUp});
        if (!q.next() || q.text(0) != u"Y")
            return false;
        // A delete right is granted only together with the save and edit rights, however
        // the caller spelled its name.
        if (column == u"Is_Delete" && (q.text(1) != u"Y" || q.text(2) != u"Y"))
            return false;
        return true;
    } catch (const DbError& e) {
        app.ui.Message(e.code() + e.text());
        return false;
    }
}

void CreateRightsView(App& app)
{
    const Db& db = app.session.CompanyConnection;
    const bool exists = db.kind() == DbKind::SQLite
        ? db.exists(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'view' AND name = 'get_UserRights' COLLATE NOCASE"))
        : db.exists(QStringLiteral("SELECT 1 FROM information_schema.views WHERE table_schema = current_schema() "
                                   "AND table_name = 'get_userrights'"));
    if (exists)
        return;
    for (const SchemaModel::View& v : BuiltinSchema::database(SchemaModel::DatabaseKind::Company).views)
        if (v.name.compare(QStringLiteral("get_UserRights"), Qt::CaseInsensitive) == 0)
            db.exec(SchemaDdl::createView(v, db.dialect()));
}

} // namespace Modulemetro
