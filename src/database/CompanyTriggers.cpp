#include "database/CompanyTriggers.h"

#include "database/BuiltinSchema.h"
#include "database/ProcedureSupport.h"

#include <optional>

// Every trigger here is a row trigger written as statements that both engines run alike, so
// one text serves SQLite (CREATE TRIGGER ... BEGIN ... END) and PostgreSQL (a plpgsql
// function and a trigger that executes it). Two rules keep the engines in step:
//
// - SQLite does not fire a trigger from inside itself, PostgreSQL does. No stock or balance
//   trigger changes a column that its own firing condition watches, so neither engine
//   re-enters one, and the nested firings that do happen (an open balance moved by another
//   row's trigger moving a reservation) are the same on both. The EditDate triggers are the
//   one place where the forms differ (see editDateTrigger).
// - PostgreSQL fires after-row triggers at the end of the statement, SQLite after each row.
//   Every change is therefore written as "add this difference", never as "set to what I
//   read", so the order in which rows and triggers come makes no difference.
//
// Where a godown line needs the GodownItems row of its item, godown and batch and there is
// none, the trigger creates it with zeros rather than lose the movement. A batch that is
// NULL counts as empty, and where repairs have left two rows for one item, godown and batch,
// the movements go to the oldest (lowest GIID), so the pair still sums to the truth.

namespace CompanyTriggers {

namespace {

enum class Timing { Before, After };

// The row triggers of inserts whose work the batch writer does once per account, godown
// row and linked line: an account line's balance, a godown line's open balance and the
// line it settles, and a stock movement's quantity on hand. Each is the only trigger of its
// table and event, so taking it away and back changes no order of firing.
const QStringList kBatchedTriggers{QStringLiteral("Trig_InsLedger"), QStringLiteral("tri_GDLedgerIns"),
                                   QStringLiteral("Trig_InsGDLedgerInv")};
// PostgreSQL's setting, local to the transaction, that marks the batch.
const QString kBatchSetting = QStringLiteral("velto.posting_batch");

struct Trigger {
    QString name;
    QString table;
    Timing timing = Timing::After;
    QString event;            // "INSERT", "DELETE", "UPDATE" or "UPDATE OF a, b"
    QString when;             // row condition, empty for every row
    QStringList body;         // statements run for the row
    // PostgreSQL's own form where the portable one does not fit (a BEFORE trigger that
    // changes NEW in place); empty to use the portable one.
    std::optional<Timing> pgTiming;
    QStringList pgBody;
};

// The expressions that differ between the engines.
struct Sql {
    const SqlDialect& d;

    QString changed(const QStringList& columns) const
    {
        QStringList tests;
        for (const QString& c : columns)
            tests << (d.isSQLite() ? QStringLiteral("OLD.%1 IS NOT NEW.%1") : QStringLiteral("OLD.%1 IS DISTINCT FROM NEW.%1")).arg(c);
        return u'(' + tests.join(QStringLiteral(" OR ")) + u')';
    }
    // SQLite keeps a fractional NUMERIC as a double; rounding each result to the column's
    // four places keeps the sums from drifting. PostgreSQL's NUMERIC is exact already.
    QString exact(const QString& expr) const
    {
        return d.isSQLite() ? QStringLiteral("ROUND(%1, 4)").arg(expr) : expr;
    }
    // The GodownItems row aliased gi holds the batch `value` (a GDLedger row's, never NULL),
    // as stock rows compare batches, in a form the item, godown and batch index serves whole.
    QString batchIs(const QString& value) const { return ProcedureSupport::sameBatch(QStringLiteral("gi.BatchNo"), value); }
};

// The GodownItems row (lowest GIID) of the item, godown and batch of `row` (NEW, OLD or an
// alias of a GDLedger row).
QString stockRowOf(const Sql& sql, const QString& row)
{
    return QStringLiteral("(SELECT MIN(gi.GIID) FROM GodownItems gi WHERE gi.GdID = %1.GDID "
                          "AND gi.ItemID = %1.ItemID AND %2)")
        .arg(row, sql.batchIs(row + QStringLiteral(".BatchNo")));
}

// Creates the GodownItems row of `row`'s item, godown and batch when there is none.
QString ensureStockRow(const Sql& sql, const QString& row, const QString& condition = {})
{
    return QStringLiteral("INSERT INTO GodownItems (GdID, ItemID, BatchNo) SELECT %1.GDID, %1.ItemID, %1.BatchNo "
                          "WHERE %2NOT EXISTS (SELECT 1 FROM GodownItems gi WHERE gi.GdID = %1.GDID "
                          "AND gi.ItemID = %1.ItemID AND %3)")
        .arg(row, condition.isEmpty() ? QString() : condition + QStringLiteral(" AND "),
             sql.batchIs(row + QStringLiteral(".BatchNo")));
}

// The same for the GDLedger row of a GDLedgerInv row's GID.
QString ensureStockRowOfLine(const Sql& sql, const QString& gid)
{
    return QStringLiteral("INSERT INTO GodownItems (GdID, ItemID, BatchNo) SELECT g.GDID, g.ItemID, g.BatchNo "
                          "FROM GDLedger g WHERE g.GID = %1 AND NOT EXISTS (SELECT 1 FROM GodownItems gi "
                          "WHERE gi.GdID = g.GDID AND gi.ItemID = g.ItemID AND %2)")
        .arg(gid, sql.batchIs(QStringLiteral("g.BatchNo")));
}

QString stockRowOfLine(const Sql& sql, const QString& gid)
{
    return QStringLiteral("(SELECT MIN(gi.GIID) FROM GodownItems gi INNER JOIN GDLedger g ON gi.GdID = g.GDID "
                          "AND gi.ItemID = g.ItemID AND %2 WHERE g.GID = %1)")
        .arg(gid, sql.batchIs(QStringLiteral("g.BatchNo")));
}

// The stock columns of GodownItems that Items totals; the money one is kept exact.
struct StockColumn {
    const char* name;
    bool exact;
};
constexpr StockColumn kStockColumns[] = {
    {"QOH", false}, {"Open_Stock", false}, {"Open_S_Value", true}, {"Pkt_Op", false},
    {"Pkt_QoH", false}, {"ResvQty", true}, {"ResvPkt", true},
};

QStringList stockColumnNames()
{
    QStringList names;
    for (const StockColumn& c : kStockColumns)
        names << QLatin1String(c.name);
    return names;
}

// "Items" set to itself plus `sign` times the GodownItems row's values, for its item.
QString moveItemTotals(const Sql& sql, const QString& row, const QString& sign, const QString& itemCondition)
{
    QStringList sets;
    for (const StockColumn& c : kStockColumns) {
        const QString expr = QStringLiteral("%1 %2 %3.%1").arg(QLatin1String(c.name), sign, row);
        sets << QStringLiteral("%1 = %2").arg(QLatin1String(c.name), c.exact ? sql.exact(expr) : expr);
    }
    return QStringLiteral("UPDATE Items SET %1 WHERE %2").arg(sets.join(QStringLiteral(", ")), itemCondition);
}

QList<Trigger> godownItemsTriggers(const Sql& sql)
{
    // An update that moves a row to another item takes its values off the old item and puts
    // them on the new one; within one item it is the difference in one statement.
    QStringList sameItem;
    for (const StockColumn& c : kStockColumns) {
        const QString expr = QStringLiteral("%1 + (NEW.%1 - OLD.%1)").arg(QLatin1String(c.name));
        sameItem << QStringLiteral("%1 = %2").arg(QLatin1String(c.name), c.exact ? sql.exact(expr) : expr);
    }
    return {
        {QStringLiteral("Trig_InsGodownItems"), QStringLiteral("GodownItems"), Timing::After, QStringLiteral("INSERT"), {},
         {moveItemTotals(sql, QStringLiteral("NEW"), QStringLiteral("+"), QStringLiteral("ItemID = NEW.ItemID"))},
         {}, {}},
        {QStringLiteral("Trig_updGodownItems"), QStringLiteral("GodownItems"), Timing::After, QStringLiteral("UPDATE"),
         sql.changed(QStringList{QStringLiteral("ItemID")} + stockColumnNames()),
         {QStringLiteral("UPDATE Items SET %1 WHERE ItemID = NEW.ItemID AND OLD.ItemID = NEW.ItemID")
              .arg(sameItem.join(QStringLiteral(", "))),
          moveItemTotals(sql, QStringLiteral("OLD"), QStringLiteral("-"),
                         QStringLiteral("ItemID = OLD.ItemID AND OLD.ItemID <> NEW.ItemID")),
          moveItemTotals(sql, QStringLiteral("NEW"), QStringLiteral("+"),
                         QStringLiteral("ItemID = NEW.ItemID AND OLD.ItemID <> NEW.ItemID"))},
         {}, {}},
        {QStringLiteral("Trig_DelGodownItems"), QStringLiteral("GodownItems"), Timing::After, QStringLiteral("DELETE"), {},
         {moveItemTotals(sql, QStringLiteral("OLD"), QStringLiteral("-"), QStringLiteral("ItemID = OLD.ItemID"))},
         {}, {}},
    };
}

QList<Trigger> stockMovementTriggers(const Sql& sql)
{
    const QString add = QStringLiteral("UPDATE GodownItems SET QOH = QOH + %1.GDQty, Pkt_QoH = Pkt_QoH + %1.GdPkt "
                                       "WHERE GIID = %2");
    const QString take = QStringLiteral("UPDATE GodownItems SET QOH = QOH - %1.GDQty, Pkt_QoH = Pkt_QoH - %1.GdPkt "
                                        "WHERE GIID = %2");
    return {
        {QStringLiteral("Trig_InsGDLedgerInv"), QStringLiteral("GDLedgerInv"), Timing::After, QStringLiteral("INSERT"), {},
         {ensureStockRowOfLine(sql, QStringLiteral("NEW.GID")),
          add.arg(QStringLiteral("NEW"), stockRowOfLine(sql, QStringLiteral("NEW.GID")))},
         {}, {}},
        {QStringLiteral("Trig_updGDLedgerInv"), QStringLiteral("GDLedgerInv"), Timing::After, QStringLiteral("UPDATE"),
         sql.changed({QStringLiteral("GID"), QStringLiteral("GDQty"), QStringLiteral("GdPkt")}),
         {take.arg(QStringLiteral("OLD"), stockRowOfLine(sql, QStringLiteral("OLD.GID"))),
          ensureStockRowOfLine(sql, QStringLiteral("NEW.GID")),
          add.arg(QStringLiteral("NEW"), stockRowOfLine(sql, QStringLiteral("NEW.GID")))},
         {}, {}},
        // The GDLedger row must still be there to say whose stock this was; a line deleted
        // with its godown line is taken out by tri_GDLedgerDelStock first.
        {QStringLiteral("Trig_DelGDLedgerInv"), QStringLiteral("GDLedgerInv"), Timing::After, QStringLiteral("DELETE"), {},
         {take.arg(QStringLiteral("OLD"), stockRowOfLine(sql, QStringLiteral("OLD.GID")))},
         {}, {}},
    };
}

QList<Trigger> godownLineTriggers(const Sql& sql)
{
    const QStringList stockKey{QStringLiteral("ItemID"), QStringLiteral("GDID"), QStringLiteral("BatchNo")};
    const QString raiseLink = QStringLiteral("UPDATE GDLedger SET BGdQty = BGdQty + ABS(%1.GdQty), "
                                             "BGdPkt = BGdPkt + ABS(%1.GdPkt) WHERE %1.LinkGID <> 0 AND GID = %1.LinkGID");
    const QString lowerLink = QStringLiteral("UPDATE GDLedger SET BGdQty = BGdQty - ABS(%1.GdQty), "
                                             "BGdPkt = BGdPkt - ABS(%1.GdPkt) WHERE %1.LinkGID <> 0 AND GID = %1.LinkGID");
    const QString reserve = QStringLiteral("UPDATE GodownItems SET ResvQty = %1, ResvPkt = %2 WHERE %3.bStResv <> 0 AND GIID = %4");
    auto reservation = [&](const QString& row, const QString& sign) {
        return reserve.arg(sql.exact(QStringLiteral("ResvQty %1 %2.BGdQty").arg(sign, row)),
                           sql.exact(QStringLiteral("ResvPkt %1 %2.BGdPkt").arg(sign, row)), row, stockRowOf(sql, row));
    };
    const QString postedQty = QStringLiteral("(SELECT COALESCE(SUM(GDQty), 0) FROM GDLedgerInv WHERE GID = NEW.GID)");
    const QString postedPkt = QStringLiteral("(SELECT COALESCE(SUM(GdPkt), 0) FROM GDLedgerInv WHERE GID = NEW.GID)");

    return {
        // A new line is open for all of its quantity and settles the line it links to. The
        // posting procedure writes the open balance with the line, so the row is written
        // once; only an insert that wrote another balance is corrected here, which fires
        // tri_GDLedgerResv for the change. The reservation of what was written is added
        // here, so a reserved line reserves exactly its open balance whatever the insert
        // wrote into BGdQty.
        {QStringLiteral("tri_GDLedgerIns"), QStringLiteral("GDLedger"), Timing::After, QStringLiteral("INSERT"), {},
         {QStringLiteral("UPDATE GDLedger SET BGdQty = ABS(NEW.GdQty), BGdPkt = ABS(NEW.GdPkt) WHERE GID = NEW.GID "
                         "AND (NEW.BGdQty <> ABS(NEW.GdQty) OR NEW.BGdPkt <> ABS(NEW.GdPkt))"),
          lowerLink.arg(QStringLiteral("NEW")),
          ensureStockRow(sql, QStringLiteral("NEW"), QStringLiteral("NEW.bStResv <> 0")),
          reservation(QStringLiteral("NEW"), QStringLiteral("+"))},
         {}, {}},
        // A changed quantity moves the line's own open balance by the change; the line it
        // settled gets the old quantity back and the line it settles now gives the new one.
        {QStringLiteral("tri_GDLedgerupd"), QStringLiteral("GDLedger"), Timing::After, QStringLiteral("UPDATE"),
         sql.changed({QStringLiteral("GdQty"), QStringLiteral("GdPkt"), QStringLiteral("LinkGID")}),
         {QStringLiteral("UPDATE GDLedger SET BGdQty = BGdQty - ABS(OLD.GdQty) + ABS(NEW.GdQty), "
                         "BGdPkt = BGdPkt - ABS(OLD.GdPkt) + ABS(NEW.GdPkt) WHERE GID = NEW.GID "
                         "AND (ABS(OLD.GdQty) <> ABS(NEW.GdQty) OR ABS(OLD.GdPkt) <> ABS(NEW.GdPkt))"),
          raiseLink.arg(QStringLiteral("OLD")),
          lowerLink.arg(QStringLiteral("NEW"))},
         {}, {}},
        // A reserving line reserves its open balance: whatever moves the balance, the flag or
        // the line's stock row moves the reservation with it.
        {QStringLiteral("tri_GDLedgerResv"), QStringLiteral("GDLedger"), Timing::After, QStringLiteral("UPDATE"),
         QStringLiteral("(OLD.bStResv <> 0 OR NEW.bStResv <> 0) AND ")
             + sql.changed(QStringList{QStringLiteral("BGdQty"), QStringLiteral("BGdPkt"), QStringLiteral("bStResv")} + stockKey),
         {reservation(QStringLiteral("OLD"), QStringLiteral("-")),
          ensureStockRow(sql, QStringLiteral("NEW"), QStringLiteral("NEW.bStResv <> 0")),
          reservation(QStringLiteral("NEW"), QStringLiteral("+"))},
         {}, {}},
        // A line moved to another item, godown or batch takes the stock it posted along.
        {QStringLiteral("tri_GDLedgerMove"), QStringLiteral("GDLedger"), Timing::After, QStringLiteral("UPDATE"),
         sql.changed(stockKey),
         {QStringLiteral("UPDATE GodownItems SET QOH = QOH - %1, Pkt_QoH = Pkt_QoH - %2 WHERE GIID = %3")
              .arg(postedQty, postedPkt, stockRowOf(sql, QStringLiteral("OLD"))),
          ensureStockRow(sql, QStringLiteral("NEW")),
          QStringLiteral("UPDATE GodownItems SET QOH = QOH + %1, Pkt_QoH = Pkt_QoH + %2 WHERE GIID = %3")
              .arg(postedQty, postedPkt, stockRowOf(sql, QStringLiteral("NEW")))},
         {}, {}},
        // The stock a line posted leaves before the line does, while the line still says
        // whose stock it was; the cascade that follows finds nothing left to delete.
        {QStringLiteral("tri_GDLedgerDelStock"), QStringLiteral("GDLedger"), Timing::Before, QStringLiteral("DELETE"), {},
         {QStringLiteral("DELETE FROM GDLedgerInv WHERE GID = OLD.GID")},
         {}, {}},
        // A deleted line gives its quantity back to the line it settled, and the lines that
        // settled it now settle nothing.
        {QStringLiteral("tri_GDLedgerDel"), QStringLiteral("GDLedger"), Timing::After, QStringLiteral("DELETE"), {},
         {raiseLink.arg(QStringLiteral("OLD")),
          QStringLiteral("UPDATE GDLedger SET LinkGID = 0, ChPONo = '' WHERE LinkGID = OLD.GID"),
          reservation(QStringLiteral("OLD"), QStringLiteral("-"))},
         {}, {}},
    };
}

QList<Trigger> barcodeTriggers(const Sql& sql)
{
    // The voucher save adds a unit's count itself when it writes the line, so there is no
    // insert trigger; taking a line away, or changing it, gives its count back.
    const QString takeIn = QStringLiteral("UPDATE GodownItemsL02 SET inQty = COALESCE(inQty, 0) - OLD.iBCQty "
                                          "WHERE OLD.iBCQty > 0 AND sBCNo = OLD.sBCNo");
    const QString takeOut = QStringLiteral("UPDATE GodownItemsL02 SET outQty = COALESCE(outQty, 0) + OLD.iBCQty "
                                           "WHERE OLD.iBCQty < 0 AND sBCNo = OLD.sBCNo");
    return {
        {QStringLiteral("Trig_DelGdLedgerL02"), QStringLiteral("GdLedgerL02"), Timing::After, QStringLiteral("DELETE"), {},
         {takeIn, takeOut}, {}, {}},
        {QStringLiteral("Trig_updGdLedgerL02"), QStringLiteral("GdLedgerL02"), Timing::After, QStringLiteral("UPDATE"),
         sql.changed({QStringLiteral("sBCNo"), QStringLiteral("iBCQty")}),
         {takeIn, takeOut,
          QStringLiteral("UPDATE GodownItemsL02 SET inQty = COALESCE(inQty, 0) + NEW.iBCQty "
                         "WHERE NEW.iBCQty > 0 AND sBCNo = NEW.sBCNo"),
          QStringLiteral("UPDATE GodownItemsL02 SET outQty = COALESCE(outQty, 0) - NEW.iBCQty "
                         "WHERE NEW.iBCQty < 0 AND sBCNo = NEW.sBCNo")},
         {}, {}},
    };
}

QList<Trigger> ledgerTriggers(const Sql& sql)
{
    return {
        {QStringLiteral("Trig_InsLedger"), QStringLiteral("Ledger"), Timing::After, QStringLiteral("INSERT"), {},
         {QStringLiteral("UPDATE Accounts SET Balance = %1 WHERE Acct_Code = NEW.Acct_Code")
              .arg(sql.exact(QStringLiteral("Balance + NEW.Amount")))},
         {}, {}},
        {QStringLiteral("Trig_updLedger"), QStringLiteral("Ledger"), Timing::After, QStringLiteral("UPDATE"),
         sql.changed({QStringLiteral("Acct_Code"), QStringLiteral("Amount")}),
         {QStringLiteral("UPDATE Accounts SET Balance = %1 WHERE Acct_Code IN (OLD.Acct_Code, NEW.Acct_Code)")
              .arg(sql.exact(QStringLiteral("Balance + CASE WHEN Acct_Code = NEW.Acct_Code THEN NEW.Amount ELSE 0 END "
                                            "- CASE WHEN Acct_Code = OLD.Acct_Code THEN OLD.Amount ELSE 0 END")))},
         {}, {}},
        {QStringLiteral("Trig_DelLedger"), QStringLiteral("Ledger"), Timing::After, QStringLiteral("DELETE"), {},
         {QStringLiteral("UPDATE Accounts SET Balance = %1 WHERE Acct_Code = OLD.Acct_Code")
              .arg(sql.exact(QStringLiteral("Balance - OLD.Amount")))},
         {}, {}},
    };
}

// A master or production header keeps its CreateDate and takes the time of every change
// of its own columns as EditDate. Columns that triggers keep (an item's stock totals) are
// no edit of the record and leave EditDate alone.
Trigger editDateTrigger(const Sql& sql, const SchemaModel::Table& table, const QString& name,
                        const QStringList& notEdits = {})
{
    QStringList watched;
    for (const SchemaModel::Column& c : table.columns)
        if (c.name.compare(QLatin1String("EditDate"), Qt::CaseInsensitive) != 0 && !notEdits.contains(c.name, Qt::CaseInsensitive))
            watched << c.name;
    const QString key = table.identity() ? table.identity()->name : table.primaryKey.value(0);
    const QString event = QStringLiteral("UPDATE OF ") + watched.join(QStringLiteral(", "));
    Trigger t;
    t.name = name;
    t.table = table.name;
    t.timing = Timing::After;
    t.event = event;
    // SQLite: the row is written again; SQLite does not fire a trigger from inside itself,
    // so this second update does not come back here.
    t.body = {QStringLiteral("UPDATE %1 SET EditDate = %2, CreateDate = OLD.CreateDate WHERE %3 = NEW.%3")
                  .arg(table.name, sql.d.currentDateTime(), key)};
    // PostgreSQL would fire again on that second update, so it sets the values in place.
    t.pgTiming = Timing::Before;
    t.pgBody = {QStringLiteral("NEW.EditDate := %1").arg(sql.d.currentDateTime()),
                QStringLiteral("NEW.CreateDate := OLD.CreateDate")};
    return t;
}

QList<Trigger> definitions(const SqlDialect& dialect)
{
    const Sql sql{dialect};
    const SchemaModel::Database& company = BuiltinSchema::database(SchemaModel::DatabaseKind::Company);

    QList<Trigger> all;
    all += godownItemsTriggers(sql);
    all += stockMovementTriggers(sql);
    all += godownLineTriggers(sql);
    all += barcodeTriggers(sql);
    all += ledgerTriggers(sql);
    // One statement may delete several voucher types; each takes its own fields and columns.
    all += Trigger{QStringLiteral("Trig_DelVouchDef"), QStringLiteral("VouchDef"), Timing::After,
                   QStringLiteral("DELETE"), {},
                   {QStringLiteral("DELETE FROM AddCols WHERE DefCode = OLD.DefCode"),
                    QStringLiteral("DELETE FROM AddFields WHERE DefCode = OLD.DefCode")},
                   {}, {}};

    const struct {
        const char* table;
        const char* trigger;
    } dated[] = {
        {"Items", "Trig_UpdItems_Dt"},   {"P_DPE", "Trig_UpdPDPE_Dt"}, {"P_JobCard", "Trig_UpdPJobCard_Dt"},
        {"P_MDS", "Trig_UpdPMDS_Dt"},    {"P_MAO", "Trig_UpdPMAO_Dt"},
    };
    for (const auto& d : dated) {
        const SchemaModel::Table* table = company.table(QLatin1String(d.table));
        if (!table)
            continue;
        const QStringList notEdits = QLatin1String(d.table) == QLatin1String("Items") ? stockColumnNames() : QStringList();
        all += editDateTrigger(sql, *table, QLatin1String(d.trigger), notEdits);
    }

    // A trigger on a table the description does not hold is left out, not failed on.
    QList<Trigger> described;
    for (Trigger t : all) {
        if (!company.table(t.table))
            continue;
        // PostgreSQL passes over the insert triggers whose work a batch of vouchers is doing
        // itself (see suspendForBatch); SQLite takes them away for the batch instead.
        if (!dialect.isSQLite() && kBatchedTriggers.contains(t.name)) {
            const QString outsideBatch =
                QStringLiteral("current_setting('%1', true) IS DISTINCT FROM 'on'").arg(kBatchSetting);
            t.when = t.when.isEmpty() ? outsideBatch : QStringLiteral("(%1) AND %2").arg(t.when, outsideBatch);
        }
        described += t;
    }
    return described;
}

QString functionName(const Trigger& t)
{
    return QStringLiteral("fn_") + t.name.toLower();
}

QStringList createStatements(const Trigger& t, const SqlDialect& d)
{
    auto timingWord = [](Timing timing) { return timing == Timing::Before ? QStringLiteral("BEFORE") : QStringLiteral("AFTER"); };
    if (d.isSQLite()) {
        QString sql = QStringLiteral("CREATE TRIGGER %1 %2 %3 ON %4 FOR EACH ROW")
                          .arg(t.name, timingWord(t.timing), t.event, t.table);
        if (!t.when.isEmpty())
            sql += QStringLiteral(" WHEN ") + t.when;
        sql += QStringLiteral("\nBEGIN\n  ") + t.body.join(QStringLiteral(";\n  ")) + QStringLiteral(";\nEND");
        return {sql};
    }
    const Timing timing = t.pgTiming.value_or(t.timing);
    const QString& event = t.event;
    const QStringList& body = t.pgBody.isEmpty() ? t.body : t.pgBody;
    // A BEFORE trigger hands back the row to write (the deleted one for DELETE); an AFTER
    // trigger's answer is not used.
    QString result = QStringLiteral("NULL");
    if (timing == Timing::Before)
        result = event == QLatin1String("DELETE") ? QStringLiteral("OLD") : QStringLiteral("NEW");
    const QString function =
        QStringLiteral("CREATE OR REPLACE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS $fn$\nBEGIN\n  %2;\n  RETURN %3;\nEND\n$fn$")
            .arg(functionName(t), body.join(QStringLiteral(";\n  ")), result);
    QString trigger = QStringLiteral("CREATE TRIGGER %1 %2 %3 ON %4 FOR EACH ROW")
                          .arg(t.name, timingWord(timing), event, t.table);
    if (!t.when.isEmpty())
        trigger += QStringLiteral(" WHEN (%1)").arg(t.when);
    trigger += QStringLiteral(" EXECUTE FUNCTION %1()").arg(functionName(t));
    return {function, trigger};
}

QStringList dropStatements(const Trigger& t, const SqlDialect& d)
{
    if (d.isSQLite())
        return {QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(t.name)};
    return {QStringLiteral("DROP TRIGGER IF EXISTS %1 ON %2").arg(t.name, t.table),
            QStringLiteral("DROP FUNCTION IF EXISTS %1()").arg(functionName(t))};
}

} // namespace

QStringList names()
{
    QStringList out;
    for (const Trigger& t : definitions(SqlDialect(DbKind::SQLite)))
        out << t.name;
    return out;
}

void install(const Db& db)
{
    const SqlDialect& d = db.dialect();
    const QList<Trigger> triggers = definitions(d);
    // All go before any comes back, so no half-replaced set ever fires on a row.
    for (const Trigger& t : triggers)
        db.execScript(dropStatements(t, d));
    for (const Trigger& t : triggers)
        db.execScript(createStatements(t, d));
}

void suspendForBatch(const Db& db)
{
    const SqlDialect& d = db.dialect();
    if (!d.isSQLite()) {
        db.scalar(QStringLiteral("SELECT set_config(?, 'on', true)"), {kBatchSetting});
        return;
    }
    // SQLite has no setting a trigger could read, and only one writer: the triggers leave
    // inside the caller's transaction and come back before it ends, so no other connection
    // ever sees the database without them, and a rollback brings them back as well.
    for (const Trigger& t : definitions(d))
        if (kBatchedTriggers.contains(t.name))
            db.execScript(dropStatements(t, d));
}

void resumeAfterBatch(const Db& db)
{
    const SqlDialect& d = db.dialect();
    if (!d.isSQLite()) {
        db.scalar(QStringLiteral("SELECT set_config(?, 'off', true)"), {kBatchSetting});
        return;
    }
    for (const Trigger& t : definitions(d))
        if (kBatchedTriggers.contains(t.name))
            db.execScript(createStatements(t, d));
}

} // namespace CompanyTriggers
