#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// What the report selection list of the company window holds for each menu id whose report
// first asks for a choice: where its rows come from, and the fixed entries ("All", "GROUP
// wise>>" ...) that stand above them. SelectionListFill reads the table; a menu id that is
// not in it leaves the list as it was.

// Where the rows of a list come from.
enum class SelectionSource {
    None,                 // nothing: the list is emptied and holds its fixed entries only
    CallersList,          // the voucher types the menu command put in before (registers)
    Accounts,             // the accounts of the account types `types`
    AccountsButNot,       // every account whose type is not one of `types`
    Groups,               // the account groups, without those of the account type types[0]
    Agents,               // the accounts of the agents' group
    Reference,            // the Reference rows of kind `kind`
    RateLists,            // the rate lists that belong to no party
    Items,                // every stock item, unless items are only found by searching
    Sql,                  // the rows of `sql`
    OutstandingAccounts,  // the accounts kept bill by bill (all debtors and creditors without)
    States,               // the GST states of the invoices, or of the accounts
    JobCards,             // the rows of `sql` as job card texts
    UserFields,           // the additional fields and columns offered in the books
};

// When a fixed entry is there.
enum class SelectionGate {
    Always,
    UseItemCode,
    UseStockCategory,
    UseStockGroups,
    UseArticle,
    UseGodowns,
    UseBatch,
    UniqueBarcode,
    AgentsExist,
    MoreThanOneRow,   // the rows filled in, fixed entries not counted
    MoreThanTwoRows,
    AnyRow,
    OrderApproval,    // more than one row, and the sale orders pick their items by selection
};

// A fixed entry: its text exactly as the reports recognise it ("{GodownTerm}" and
// "{BatchTerm}" stand for the company's words), its key, and when it is there.
struct SelectionEntry {
    SelectionEntry(const char* t, SelectionGate g = SelectionGate::Always) : text(QString::fromUtf8(t)), gate(g) {}
    SelectionEntry(const char* t, qint32 k, SelectionGate g = SelectionGate::Always)
        : text(QString::fromUtf8(t)), key(k), gate(g)
    {
    }
    QString text;
    qint32 key = 0;
    SelectionGate gate = SelectionGate::Always;
};

// A value bound into a row's statement.
struct SelectionParam {
    enum class Kind { Value, YearStart, YearEnd, DayAfterYearEnd };
    SelectionParam(int v) : value(v) {}
    SelectionParam(Kind k) : kind(k) {}
    Kind kind = Kind::Value;
    QVariant value;
};

struct SelectionListRow {
    QList<qint32> ids;
    SelectionSource source = SelectionSource::None;
    QList<qint16> types;
    QString kind;
    QString sql;
    QList<SelectionParam> params;
    QString textColumn;             // Sql: the column shown
    QString keyColumn;              // Sql: the column kept as the entry's key; empty for none
    bool skipBlankText = false;     // Sql: rows whose text is blank are left out
    QList<SelectionEntry> above;    // in their order, over the rows
    bool detailToo = false;         // the multiple-choice list is emptied with it
    bool billSundries = false;      // the bill sundries fill the second list, which shows
    bool godownDetail = false;      // the multiple-choice list takes a copy of the rows
    bool familyAsLevel = false;     // registers: the caller's family becomes the list's level
    QString caption;                // replaces the caller's caption
};

namespace Modulemetro {

// Every row of the table, each menu id in one row only.
const QList<SelectionListRow>& SelectionListRows();

// The row of a menu id; nullptr for one the selection list does not know.
const SelectionListRow* SelectionListRowFor(qint32 menuId);

} // namespace Modulemetro
