#include "common/RepWidths.h"

#include "core/Session.h"
#include "platform/Db.h"
#include "platform/DbTransaction.h"
#include "platform/Grid.h"
#include "platform/Ui.h"

namespace {

constexpr int kWidthColumns = 40;

QString userOf(const Session& session) { return session.CurrentUserName.trimmed().toUpper(); }

} // namespace

namespace Modulemetro {

bool LoadRepWidth(const Session& session, const Db& con, Grid& grid, const QString& repName)
{
    try {
        QString columns;
        for (int c = 0; c < kWidthColumns; ++c)
            columns += (c ? QStringLiteral(", C") : QStringLiteral("C")) + QString::number(c);
        DbQuery q = con.query(QStringLiteral("SELECT %1 FROM RepWidth WHERE RepName = ? AND LUser = ?").arg(columns),
                              {repName, userOf(session)});
        if (!q.next())
            return false;
        for (int c = 0; c < grid.Cols() && c < kWidthColumns; ++c)
            if (grid.ColWidth(c) != 0 && !q.isNull(c))
                grid.setColWidth(c, q.value(c).toInt());
        return true;
    } catch (const DbError&) {
        return false;
    }
}

void SaveRepWidth(const Session& session, Ui& ui, const Grid& grid, const QString& repName)
{
    try {
        const Db& db = session.CompanyConnection;
        QStringList names{QStringLiteral("RepName"), QStringLiteral("LUser")};
        QStringList marks{QStringLiteral("?"), QStringLiteral("?")};
        QVariantList values{repName, userOf(session)};
        for (int c = 0; c < grid.Cols() && c < kWidthColumns; ++c) {
            names << QStringLiteral("C") + QString::number(c);
            marks << QStringLiteral("?");
            values << (grid.ColWidth(c) <= 30 ? 0 : grid.ColWidth(c));
        }
        DbTransaction work(db);
        db.exec(QStringLiteral("DELETE FROM RepWidth WHERE RepName = ? AND LUser = ?"), {repName, userOf(session)});
        db.exec(QStringLiteral("INSERT INTO RepWidth (%1) VALUES (%2)").arg(names.join(u','), marks.join(u',')), values);
        work.commit();
        ui.Message(QStringLiteral("Setting Saved."), Ui::Icon::Information);
    } catch (const DbError& e) {
        ui.Message(e.text());
    }
}

void DelRepWidth(const Session& session, Ui& ui, const QString& repName)
{
    try {
        session.CompanyConnection.exec(QStringLiteral("DELETE FROM RepWidth WHERE RepName = ? AND LUser = ?"),
                                       {repName, userOf(session)});
    } catch (const DbError&) {
    }
    ui.Message(QStringLiteral("Setting Removed."), Ui::Icon::Information);
}

} // namespace Modulemetro
