#include "database/clsDBMS.h"

#include "database/BuiltinSchema.h"
#include "database/CompanyTriggers.h"
#include "database/SchemaDdl.h"
#include "platform/DbTransaction.h"
#include "platform/Ui.h"

using namespace SchemaModel;

namespace {

struct Reference {
    QString table;
    QString column;
};

struct KeyShift {
    QString table;
    QString key;
    qint64 threshold;  // renumbered only when its smallest key lies above this
    QList<Reference> references;
};

// Every column that holds one of these keys moves with it. Zero means "none" in them, so
// only values above zero move.
QList<KeyShift> keyShifts(const Database& company)
{
    QList<Reference> voucherRefs;
    // Every table that carries a voucher's key, whatever its case of spelling.
    for (const Table& t : company.tables)
        for (const Column& c : t.columns)
            if (c.name.compare(QStringLiteral("Intr_Link"), Qt::CaseInsensitive) == 0
                && t.name.compare(QStringLiteral("Vouchers"), Qt::CaseInsensitive) != 0)
                voucherRefs.append({t.name, c.name});
    voucherRefs.append({QStringLiteral("LinkVouch"), QStringLiteral("Intr_Link1")});
    voucherRefs.append({QStringLiteral("BillbyBill"), QStringLiteral("Vouch_intr_link")});

    return {
        {QStringLiteral("GDLedger"), QStringLiteral("GID"), 99999,
         {{QStringLiteral("GDLedger"), QStringLiteral("LinkGID")},
          {QStringLiteral("GDLedger"), QStringLiteral("tLinkGID")},
          {QStringLiteral("GDLedgerInv"), QStringLiteral("GID")},
          {QStringLiteral("GdLedgerL02"), QStringLiteral("GID")}}},
        {QStringLiteral("GDLedgerInv"), QStringLiteral("GdInvID"), 99999, {}},
        {QStringLiteral("LedgerInv"), QStringLiteral("LedgerID"), 99999,
         {{QStringLiteral("LedgerInvMemo"), QStringLiteral("LedgerID")},
          {QStringLiteral("GDLedger"), QStringLiteral("LedID")},
          {QStringLiteral("LedgerSub"), QStringLiteral("SubLedID")},
          {QStringLiteral("LedgerInv"), QStringLiteral("LinkLedID")}}},
        {QStringLiteral("Ledger"), QStringLiteral("LedgerID"), 99999, {}},
        {QStringLiteral("Vouchers"), QStringLiteral("Intr_Link"), 9999, voucherRefs},
    };
}

qint64 smallestKey(const Db& con, const KeyShift& s)
{
    return con.scalar(QStringLiteral("SELECT MIN(%1) FROM %2").arg(s.key, s.table)).toLongLong();
}

void dropAllTriggers(const Db& con)
{
    if (con.kind() == DbKind::SQLite) {
        QStringList names;
        DbQuery q = con.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger'"));
        while (q.next())
            names << q.text(0);
        for (const QString& n : names)
            con.exec(QStringLiteral("DROP TRIGGER IF EXISTS ") + con.dialect().quoteIdentifier(n));
        return;
    }
    QList<QPair<QString, QString>> triggers;
    DbQuery q = con.query(QStringLiteral("SELECT DISTINCT trigger_name, event_object_table FROM information_schema.triggers "
                                         "WHERE trigger_schema = current_schema()"));
    while (q.next())
        triggers.append({q.text(0), q.text(1)});
    for (const auto& [name, table] : triggers)
        con.exec(QStringLiteral("DROP TRIGGER IF EXISTS %1 ON %2")
                     .arg(con.dialect().quoteIdentifier(name), con.dialect().quoteIdentifier(table)));
}

// The foreign keys that point to, or leave from, a renumbered table.
QList<QPair<const Table*, const ForeignKey*>> touchedForeignKeys(const Database& company, const QList<KeyShift>& shifts)
{
    auto shifted = [&](const QString& table) {
        for (const KeyShift& s : shifts)
            if (s.table.compare(table, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    QList<QPair<const Table*, const ForeignKey*>> out;
    for (const Table& t : company.tables)
        for (const ForeignKey& fk : t.foreignKeys)
            if (shifted(fk.refTable) || shifted(t.name))
                out.append({&t, &fk});
    return out;
}

void restartNumbering(const Db& con, const KeyShift& s)
{
    if (con.kind() == DbKind::SQLite) {
        con.exec(QStringLiteral("UPDATE sqlite_sequence SET seq = (SELECT COALESCE(MAX(%1), 0) FROM %2) WHERE name = ? COLLATE NOCASE")
                     .arg(s.key, s.table),
                 {s.table});
        return;
    }
    con.exec(QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', '%2'), GREATEST((SELECT MAX(%2) FROM %1), 1))")
                 .arg(s.table.toLower(), s.key.toLower()));
}

} // namespace

bool clsDBMS::ResetAutoNumbers(const Db& con)
{
    const Database& company = BuiltinSchema::database(DatabaseKind::Company);
    const QList<KeyShift> shifts = keyShifts(company);
    try {
        if (smallestKey(con, shifts.first()) <= shifts.first().threshold)
            return false;

        DbTransaction t(con);
        // The stock and balance triggers would read a renumbered link as a movement; they
        // are put back as they were before the work commits.
        dropAllTriggers(con);
        const auto foreignKeys = touchedForeignKeys(company, shifts);
        if (con.kind() == DbKind::SQLite) {
            con.exec(QStringLiteral("PRAGMA defer_foreign_keys = ON"));
        } else {
            for (const auto& [table, fk] : foreignKeys)
                con.exec(QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT IF EXISTS %2").arg(table->name, fk->name));
        }

        for (const KeyShift& s : shifts) {
            const qint64 smallest = smallestKey(con, s);
            if (smallest <= s.threshold)
                continue;
            const qint64 d = smallest - 1;
            // Through negative values, so that no shifted key meets one not yet shifted.
            con.exec(QStringLiteral("UPDATE %1 SET %2 = -(%2 - ?)").arg(s.table, s.key), {d});
            con.exec(QStringLiteral("UPDATE %1 SET %2 = -%2").arg(s.table, s.key));
            for (const Reference& r : s.references)
                con.exec(QStringLiteral("UPDATE %1 SET %2 = %2 - ? WHERE %2 > 0").arg(r.table, r.column), {d});
            restartNumbering(con, s);
        }

        if (con.kind() == DbKind::PostgreSQL)
            for (const auto& [table, fk] : foreignKeys)
                con.exec(SchemaDdl::addForeignKey(*table, *fk));
        CompanyTriggers::install(con);
        t.commit();
        return true;
    } catch (const DbError& e) {
        m_ui.Message(e.code() + e.text());
        return false;
    }
}
