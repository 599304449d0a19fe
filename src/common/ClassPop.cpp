#include "common/ClassPop.h"

#include "core/App.h"
#include "core/Session.h"
#include "platform/Db.h"
#include "platform/DbTransaction.h"
#include "platform/ListBox.h"

#include <stdexcept>

namespace {

// Lets go of a statement's rows however the reading ends.
class FinishOnExit final {
public:
    explicit FinishOnExit(DbQuery& rows) : m_rows(rows) {}
    ~FinishOnExit() { m_rows.finish(); }
    FinishOnExit(const FinishOnExit&) = delete;
    FinishOnExit& operator=(const FinishOnExit&) = delete;

private:
    DbQuery& m_rows;
};

} // namespace

ClassPop::ClassPop(Session& session, Ui& ui)
    : ClassPop(session, ui, session.CompanyConnection)
{
}

ClassPop::ClassPop(App& app)
    : ClassPop(app.session, app.ui)
{
}

ClassPop::ClassPop(Session& session, Ui& ui, Db& connection)
    : m_session(session)
    , m_ui(ui)
    , m_db(connection)
{
}

QString ClassPop::placeholders(qsizetype count)
{
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(u',');
}

void ClassPop::forEachRow(const Db& db, const QString& sql, const QVariantList& params,
                          const std::function<void(const DbQuery&)>& onRow)
{
    DbQuery& rows = db.reusedQuery(sql, params);
    FinishOnExit finish(rows);
    while (rows.next())
        onRow(rows);
}

void ClassPop::forEachRow(const QString& sql, const QVariantList& params,
                          const std::function<void(const DbQuery&)>& onRow)
{
    forEachRow(m_db, sql, params, onRow);
}

void ClassPop::addRows(ListBox& list, const QString& sql, const QVariantList& params)
{
    forEachRow(sql, params, [&list](const DbQuery& row) {
        list.AddItem(row.text(1));
        list.setItemData(list.NewIndex, row.value(0).toInt());
    });
}

ClassPop::Entries ClassPop::readEntries(const Db& db, const QString& sql, const QVariantList& params)
{
    Entries entries;
    forEachRow(db, sql, params, [&entries](const DbQuery& row) { entries.append({row.text(1), row.value(0).toInt()}); });
    return entries;
}

void ClassPop::fill(ListBox& list, const Entries& entries)
{
    list.Clear();
    for (const auto& [text, key] : entries) {
        list.AddItem(text);
        list.setItemData(list.NewIndex, key);
    }
}

bool ClassPop::quietly(const Db& db, const std::function<void()>& work)
{
    try {
        if (db.inTransaction()) {
            DbTransaction step(db);
            work();
            step.commit();
        } else {
            work();
        }
        return true;
    } catch (const std::exception&) {
        // The database's errors and a grid's refusals alike.
        return false;
    }
}
