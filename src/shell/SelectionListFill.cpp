#include "shell/SelectionListFill.h"

#include "common/ClassPop.h"
#include "common/GSTStates.h"
#include "core/Session.h"
#include "platform/Db.h"
#include "platform/ListBox.h"

namespace {

constexpr int kOrderFamily = 16;

void addEntry(ListBox& list, const QString& text, qint32 key)
{
    list.AddItem(text);
    list.setItemData(list.NewIndex, key);
}

// The second levels, by the trimmed text of the entry that opens them.
struct SecondLevel {
    QString entry;  // "{GodownTerm}" stands for the company's word
    SelectionListRow row;
};

SelectionListRow secondLevelRow(SelectionSource source, const char* caption, const char* kindOrSql = "")
{
    SelectionListRow r;
    r.source = source;
    r.caption = QString::fromUtf8(caption);
    if (source == SelectionSource::Reference) {
        r.kind = QString::fromUtf8(kindOrSql);
    } else if (source == SelectionSource::Sql) {
        r.sql = QString::fromUtf8(kindOrSql);
        r.textColumn = QStringLiteral("Item");
        r.keyColumn = QStringLiteral("ID");
    }
    return r;
}

const QList<SecondLevel>& secondLevels()
{
    using Src = SelectionSource;
    static const SelectionListRow articles = [] {
        SelectionListRow r = secondLevelRow(Src::Sql, "ARTICLE",
                                            "SELECT DISTINCT Article AS Item, 0 AS ID FROM Items "
                                            "WHERE Article IS NOT NULL ORDER BY Article");
        r.skipBlankText = true;
        return r;
    }();
    static const QList<SecondLevel> levels = {
        {QStringLiteral("GROUP wise>>"), secondLevelRow(Src::Reference, "Stock Groups", "Stock Groups")},
        {QStringLiteral("CATEGORY wise>>"), secondLevelRow(Src::Reference, "Stock Category", "Stock Category")},
        {QStringLiteral("{GodownTerm} wise>>"), secondLevelRow(Src::Reference, "", "Godown")},
        {QStringLiteral("All {GodownTerm} wise>>"), secondLevelRow(Src::Reference, "", "Godown")},
        {QStringLiteral("ARTICLE wise>>"), articles},
        {QStringLiteral("Party-wise>>"),
         secondLevelRow(Src::Sql, "Party",
                        "SELECT DISTINCT A.Acct_Name AS Item, A.Acct_Code AS ID FROM Accounts A "
                        "INNER JOIN Vouchers V ON V.Ac_Code = A.Acct_Code ORDER BY A.Acct_Name")},
        {QStringLiteral("AGENT wise>>"), secondLevelRow(Src::Agents, "")},
        {QStringLiteral("ACCOUNT GROUP wise>>"), secondLevelRow(Src::Groups, "ACCOUNT's GROUP")},
    };
    return levels;
}

} // namespace

SelectionListFill::SelectionListFill(Session& session, ClassPop& pop) : m_session(session), m_pop(pop) {}

SelectionListFill::Outcome SelectionListFill::fill(qint32 menuId, Lists lists, const QString& family, int taskDays,
                                                   const QDate& today)
{
    Outcome out;
    const SelectionListRow* row = Modulemetro::SelectionListRowFor(menuId);
    if (!row)
        return out;
    out.matched = true;
    out.caption = row->caption;
    m_approvalBySelection = -1;
    const int filled = fillRows(*row, lists, taskDays, today, out);

    int at = 0;
    for (const SelectionEntry& e : row->above) {
        if (!passes(e.gate, filled))
            continue;
        lists.summary.AddItem(words(e.text), at);
        lists.summary.setItemData(at, e.key);
        ++at;
    }
    if (row->familyAsLevel && filled > 1)
        out.level = family;

    if (row->billSundries) {
        m_pop.Pop(lists.second, QStringLiteral("RF_Name"), QStringLiteral("Form"), QStringLiteral("rf"),
                  QStringLiteral("F"));
        if (lists.second.ListCount() > 1)
            lists.second.AddItem(QStringLiteral("All"), 0);
        out.secondShows = true;
    }
    return out;
}

int SelectionListFill::fillRows(const SelectionListRow& row, Lists lists, int taskDays, const QDate& today,
                                Outcome& out)
{
    ListBox& list = lists.summary;
    using Src = SelectionSource;
    switch (row.source) {
    case Src::None:
        list.Clear();
        if (row.detailToo)
            lists.detail.Clear();
        break;
    case Src::CallersList:
        break;
    case Src::Accounts:
        m_pop.PopAccount(list, row.types, 0);
        break;
    case Src::AccountsButNot:
        m_pop.PopAllAccountsButNot(list, row.types, 0);
        break;
    case Src::Groups:
        m_pop.PopGroups(list, row.types.value(0));
        break;
    case Src::Agents:
        m_pop.PopAgents(list);
        break;
    case Src::Reference:
        m_pop.PopReference(list, row.kind, 0, false);
        break;
    case Src::RateLists:
        // An empty text, not none: the rate lists whose trimmed RF1 is empty.
        m_pop.Pop(list, QStringLiteral("RateName"), QStringLiteral("RateMaster"), QStringLiteral("LTRIM(RTRIM(RF1))"),
                  QStringLiteral(""));
        break;
    case Src::Items:
        if (m_session.LargeItemSearch) {
            // Too many items to list: they are found through the search box.
            list.Clear();
            if (row.detailToo)
                lists.detail.Clear();
        } else {
            m_pop.PopItems(list, 0, m_session.PopItemsByCode, 0, 0, QString());
        }
        break;
    case Src::Sql:
        fillSql(row, list);
        break;
    case Src::OutstandingAccounts:
        fillOutstanding(list, taskDays, today);
        break;
    case Src::States:
        fillStates(list);
        break;
    case Src::JobCards:
        fillJobCards(row, list);
        break;
    case Src::UserFields:
        fillUserFields(list, out);
        break;
    }
    const int filled = list.ListCount();
    if (row.godownDetail && filled > 0) {
        lists.detail.Clear();
        for (int i = 0; i < filled; ++i)
            addEntry(lists.detail, list.List(i), list.ItemData(i));
    }
    return filled;
}

void SelectionListFill::fillSql(const SelectionListRow& row, ListBox& list)
{
    list.Clear();
    DbQuery& q = m_session.CompanyConnection.reusedQuery(row.sql, bound(row.params));
    while (q.next()) {
        if (q.isNull(row.textColumn))
            continue;
        const QString text = q.text(row.textColumn);
        if (row.skipBlankText && text.trimmed().isEmpty())
            continue;
        addEntry(list, text, row.keyColumn.isEmpty() ? 0 : q.value(row.keyColumn).toInt());
    }
}

void SelectionListFill::fillOutstanding(ListBox& list, int taskDays, const QDate& today)
{
    if (!m_session.UseBillbyBill) {
        m_pop.PopAccount(list, {9, 10}, 0);
        return;
    }
    list.Clear();
    const Db& db = m_session.CompanyConnection;
    // From a dashboard task: the accounts last reminded longer ago than the task's days.
    DbQuery& q = taskDays > 0
        ? db.reusedQuery(QStringLiteral("SELECT Acct_Name, Acct_Code FROM Accounts WHERE BillbyBill <> 0 AND RDate < ? "
                                        "ORDER BY Acct_Name"),
                         {today.addDays(-taskDays)})
        : db.reusedQuery(
              QStringLiteral("SELECT Acct_Name, Acct_Code FROM Accounts WHERE BillbyBill <> 0 ORDER BY Acct_Name"));
    while (q.next())
        addEntry(list, q.text(0), q.value(1).toInt());
}

void SelectionListFill::fillStates(ListBox& list)
{
    list.Clear();
    // The billing states of the invoices with GST, else the states of the accounts.
    DbQuery& q = m_session.UseGST
        ? m_session.CompanyConnection.reusedQuery(
              QStringLiteral("SELECT DISTINCT BStateCode AS SCode FROM InvoiceForm ORDER BY BStateCode"))
        : m_session.CompanyConnection.reusedQuery(
              QStringLiteral("SELECT DISTINCT StateCode AS SCode FROM AccountsDetail ORDER BY StateCode"));
    while (q.next()) {
        if (q.isNull(0))
            continue;
        const int code = q.value(0).toInt();
        bool known = false;
        const QString name = Modulemetro::GSTStateName(code, &known);
        // A code the state table does not know shows as its number, so it can still be chosen.
        addEntry(list, known ? name : QString::number(code), code);
    }
}

void SelectionListFill::fillJobCards(const SelectionListRow& row, ListBox& list)
{
    list.Clear();
    DbQuery& q = m_session.CompanyConnection.reusedQuery(row.sql, bound(row.params));
    while (q.next())
        addEntry(list, JobCardText(q.text(1), q.value(2).toDate(), q.text(4), q.value(3).toDouble()),
                 q.value(0).toInt());
}

bool SelectionListFill::fillSecondLevel(const QString& entry, ListBox& list, QString& caption)
{
    for (const SecondLevel& level : secondLevels()) {
        if (words(level.entry) != entry)
            continue;
        ListBox unused;
        Outcome out;
        fillRows(level.row, {list, unused, unused}, 0, QDate(), out);
        if (!level.row.caption.isEmpty())
            caption = level.row.caption;
        return true;
    }
    return false;
}

QString SelectionListFill::JobCardText(const QString& number, const QDate& date, const QString& article, double qty)
{
    const QString gap = QStringLiteral("   ");
    return number + gap + date.toString(QStringLiteral("dd/MM/yy")) + gap + article + gap + QString::number(qty, 'g', 15);
}

void SelectionListFill::fillUserFields(ListBox& list, Outcome& out)
{
    list.Clear();
    // Each entry keeps its own row's key (fields above 0, columns below): a key made of the
    // voucher type and the number would not hold user types above 999 or the layouts kept
    // under negative types.
    const Db& db = m_session.CompanyConnection;
    DbQuery& fields = db.reusedQuery(
        QStringLiteral("SELECT FCode, FCaption, DefCode, RefNo FROM AddFields WHERE Display = 1 ORDER BY FCaption"));
    while (fields.next()) {
        const qint32 key = fields.value(0).toInt();
        addEntry(list, fields.text(1), key);
        out.userFields.insert(key, {false, fields.value(2).toInt(), fields.value(3).toInt()});
    }
    DbQuery& columns = db.reusedQuery(
        QStringLiteral("SELECT CCode, CCaption, DefCode, CRefNo FROM AddCols WHERE CDisplay = 1 ORDER BY CCaption"));
    while (columns.next()) {
        const qint32 key = -columns.value(0).toInt();
        addEntry(list, columns.text(1), key);
        out.userFields.insert(key, {true, columns.value(2).toInt(), columns.value(3).toInt()});
    }
}

bool SelectionListFill::passes(SelectionGate gate, int rows)
{
    const Session& s = m_session;
    using G = SelectionGate;
    switch (gate) {
    case G::Always:
        return true;
    case G::UseItemCode:
        return s.UseItemCode;
    case G::UseStockCategory:
        return s.UseStockCategory;
    case G::UseStockGroups:
        return s.UseStockGroups;
    case G::UseArticle:
        return s.UseArticle;
    case G::UseGodowns:
        return s.UseGodowns;
    case G::UseBatch:
        return s.UseBatch;
    case G::UniqueBarcode:
        return s.UniqueBarcode;
    case G::AgentsExist:
        return s.HasAgents;
    case G::MoreThanOneRow:
        return rows > 1;
    case G::MoreThanTwoRows:
        return rows > 2;
    case G::AnyRow:
        return rows > 0;
    case G::OrderApproval:
        if (rows <= 1)
            return false;
        if (m_approvalBySelection < 0) {
            // Without a sale order type there is nothing to approve.
            const QVariant v = s.CompanyConnection.scalar(
                QStringLiteral("SELECT bSelItems FROM VouchDef WHERE Father = ? ORDER BY DefCode"), {kOrderFamily});
            m_approvalBySelection = v.isValid() && !v.isNull() && v.toInt() != 0 ? 1 : 0;
        }
        return m_approvalBySelection == 1;
    }
    return false;
}

QVariantList SelectionListFill::bound(const QList<SelectionParam>& params) const
{
    QVariantList values;
    for (const SelectionParam& p : params) {
        switch (p.kind) {
        case SelectionParam::Kind::Value:
            values << p.value;
            break;
        case SelectionParam::Kind::YearStart:
            values << m_session.FYFrom;
            break;
        case SelectionParam::Kind::YearEnd:
            values << m_session.FYTo;
            break;
        case SelectionParam::Kind::DayAfterYearEnd:
            values << m_session.FYTo.addDays(1);
            break;
        }
    }
    return values;
}

QString SelectionListFill::words(const QString& text) const
{
    return QString(text)
        .replace(QStringLiteral("{GodownTerm}"), m_session.GodownTerm)
        .replace(QStringLiteral("{BatchTerm}"), m_session.BatchTerm);
}
