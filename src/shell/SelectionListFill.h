#pragma once

#include "shell/SelectionListTable.h"
#include "shell/SelectionPick.h"

#include <QDate>
#include <QString>

class ClassPop;
class ListBox;
struct Session;

// Fills the lists of the company window's report selection frame for a menu id, as the
// table of SelectionListRows says: the rows from the pick lists or from the row's statement
// (run on the session's company connection, prepared once), then the fixed entries the
// company's switches and the number of rows call for. A failing statement passes its DbError
// on; the lists keep what was added before it.
class SelectionListFill final {
public:
    struct Lists {
        ListBox& summary;  // LstSummery
        ListBox& second;   // lstSummery2
        ListBox& detail;   // LstDetail
    };

    struct Outcome {
        bool matched = false;      // false: the menu id has no list, and nothing changed
        QString caption;           // not empty: the caption in place of the caller's
        bool secondShows = false;  // the second list shows in place of the first
        QString level;             // not empty: the list's level (a register's family)
        UserFieldKeys userFields;
    };

    SelectionListFill(Session& session, ClassPop& pop);

    // `family` is the register's voucher family the caller put in; `taskDays` the day count
    // of the dashboard task the list was opened from, 0 when none.
    Outcome fill(qint32 menuId, Lists lists, const QString& family, int taskDays, const QDate& today);

    // The second level that an entry ending in "wise>>" opens in place of the list; false,
    // and the list untouched, for any other entry. `caption` becomes the level's own caption
    // where it has one.
    bool fillSecondLevel(const QString& entry, ListBox& list, QString& caption);

    // The text a job card shows in the list: its number, date, article and quantity.
    static QString JobCardText(const QString& number, const QDate& date, const QString& article, double qty);

private:
    int fillRows(const SelectionListRow& row, Lists lists, int taskDays, const QDate& today, Outcome& out);
    void fillSql(const SelectionListRow& row, ListBox& list);
    void fillOutstanding(ListBox& list, int taskDays, const QDate& today);
    void fillStates(ListBox& list);
    void fillJobCards(const SelectionListRow& row, ListBox& list);
    void fillUserFields(ListBox& list, Outcome& out);
    bool passes(SelectionGate gate, int rows);
    QVariantList bound(const QList<SelectionParam>& params) const;
    QString words(const QString& text) const;

    Session& m_session;
    ClassPop& m_pop;
    int m_approvalBySelection = -1;  // read once per fill: -1 not yet
};
