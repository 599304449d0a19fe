#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

// The menu commands as data: for each menu id, the window it reaches by name, the calls made
// on it with their arguments, whether it shows modal, whether it takes the caller's help
// number, and the rule (rights, dates, questions) that comes before. RunMenuCommand reads the
// table; a window plugs in by being registered in the FormRegistry and answering the calls
// named here (CommandTarget).

// One argument of a call: a value written in the table, or one the dispatcher works out at
// the time of the command.
struct MenuArg {
    enum class Source {
        Value,          // `value` itself; an invalid QVariant passes "none"
        StarNumber,     // the number after "*" in the command text
        MenuId,         // the command's menu id
        MenuIdText,     // the same as decimal text
        HelpContext,    // the caller's help number
        Caption,        // the caller's caption
        LabelIndex,     // the caller's label index
        Today,
        ReportDate,     // today, but the year's last day once the year is over
        WorkingDate,
        WorkingMonth,   // the first day of the working date's month
        RepDateFrom,
        RepDateTo,
        FYFrom,
        FYTo,
        PeriodFromUnlessDefault,  // no date while the report period is the default one
        PeriodToUnlessDefault,
        PeriodFromOrMonthsBack,   // default period: `value` months before RepDateTo
        Family,         // a register's family
        FamilyText,     // the same as decimal text
        Words,          // `value` with {GodownTerm}, {BatchTerm}, {StockGroup2Term} and
                        // {StockGroup3Term} replaced by the company's words
        LayoutCaption,  // command -8: the text after the id
        Option,         // the option typed for an article-wise chart
        ItemIds,        // the items picked for the random stock check
    };

    MenuArg() = default;
    MenuArg(int v) : value(v) {}
    MenuArg(bool v) : value(v) {}
    MenuArg(const char* v) : value(QString::fromUtf8(v)) {}
    MenuArg(const QString& v) : value(v) {}
    MenuArg(Source s, QVariant v = {}) : source(s), value(std::move(v)) {}

    static MenuArg words(const char* text) { return {Source::Words, QString::fromUtf8(text)}; }
    static MenuArg monthsBack(int months) { return {Source::PeriodFromOrMonthsBack, months}; }

    Source source = Source::Value;
    QVariant value;
};

// One thing a command does to a window.
struct MenuStep {
    enum class Op {
        Tag,         // the window's Tag := args[0]
        ControlTag,  // the Tag of its control `name` := args[0]
        Caption,     // the window's caption := args[0]
        Call,        // its method `name` with `args`
        Show,        // shown modeless
        ShowModal,   // shown modal: returns when it has closed
        Help,        // its HelpContextID := the caller's help number
        Front,       // brought to the front
        Unload,      // unloaded, so that the next step makes it afresh
        OpenVoucher, // Modulemetro::OpenVouchForm with args family, type, group
    };
    Op op;
    QString window;
    QString name;
    QList<MenuArg> args;
    // Passed over while its window is not registered yet, without holding the command back.
    bool optional = false;
};

// When a row applies. The first row of an id whose condition holds runs.
enum class MenuCondition {
    Always,
    FromCompanyWindow,  // the active window is the company window
    UserGroup4,         // the user's group is 4 or above
    UseProduction,      // the production module is in use
};

// What runs around or instead of the steps.
enum class MenuRule {
    Steps,           // the steps, nothing more
    Register,        // the family's voucher types first when it has several, else the steps
    AskChartOption,  // the option asked (and kept in _MConfig.AppReps), then the steps
    RandomItems,     // the number of items asked and that many items with stock picked
    LabelLayout,     // command -8: a layout caption and the labels folder needed
    CapRepDateTo,    // RepDateTo brought back to the year end first, for later reports too
};

struct MenuCommand {
    QList<qint32> ids;
    MenuCondition when = MenuCondition::Always;
    MenuRule rule = MenuRule::Steps;
    qint32 family = 0;          // Register: the family; kFamilyOfMenu: GetMenuRepNo of the id
    MenuArg listCaption;        // Register: the caption of the voucher type list
    bool busy = false;          // the hourglass while the steps run
    QList<MenuStep> steps;
};

namespace Modulemetro {

inline constexpr qint32 kFamilyOfMenu = -1;

// Every menu command, in the order their rows are tried.
const QList<MenuCommand>& MenuCommands();

// The voucher family whose inventory register the menu id shows; 0 for any other id.
qint32 GetMenuRepNo(qint32 mmid);

} // namespace Modulemetro
