#include "shell/RunMenuCommand.h"

#include "core/App.h"
#include "core/UserRights.h"
#include "shell/CommandTarget.h"
#include "shell/MenuCommand.h"
#include "shell/VoucherOpener.h"

#include <QDebug>
#include <QDir>

#include <cmath>
#include <limits>
#include <optional>

namespace Modulemetro {

namespace {

const QString kCompanyWindow = QStringLiteral("frmcname");

// The leading number of a text: blanks skipped, then a sign, digits, a decimal part and an
// exponent as far as they go.
std::optional<double> leadingNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\r' || text[i] == u'\n'))
        ++i;
    const qsizetype start = i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    qsizetype end = i;
    if (i < n && QStringLiteral("eEdD").contains(text[i])) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        const qsizetype expStart = j;
        while (j < n && text[j].isDigit() && text[j].unicode() < 128)
            ++j;
        if (j > expStart)
            end = j;
    }
    QString number = text.mid(start, end - start).toString();
    number.replace(u'd', u'e').replace(u'D', u'e');
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// Rounded half to even into 32 bits; nullopt out of range.
std::optional<qint32> toLong(double value)
{
    const double rounded = std::nearbyint(value);
    if (!std::isfinite(rounded) || rounded < std::numeric_limits<qint32>::min()
        || rounded > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(rounded);
}

qint32 leadingLong(QStringView text)
{
    const std::optional<double> n = leadingNumber(text);
    return n ? toLong(*n).value_or(0) : 0;
}

// One running command: what the caller passed and what the command has worked out so far.
struct Run {
    App& app;
    const MenuCommand& row;
    MenuCommandText cmd;
    QString text;
    qint16 labelIndex = 0;
    qint16 helpContext = 0;
    QString caption;
    QDate reportDate;
    qint32 family = 0;
    QString option;
    QList<qint32> itemIds;
};

bool isDefaultPeriod(const Session& s)
{
    return s.RepDateFrom == s.FYFrom && s.RepDateTo == s.WorkingDate;
}

QString companyWords(const Session& s, QString text)
{
    return text.replace(QStringLiteral("{GodownTerm}"), s.GodownTerm)
        .replace(QStringLiteral("{BatchTerm}"), s.BatchTerm)
        .replace(QStringLiteral("{StockGroup2Term}"), s.StockGroup2Term)
        .replace(QStringLiteral("{StockGroup3Term}"), s.StockGroup3Term);
}

QVariant resolve(const MenuArg& arg, const Run& r)
{
    const Session& s = r.app.session;
    using S = MenuArg::Source;
    switch (arg.source) {
    case S::Value:
        return arg.value;
    case S::StarNumber:
        return r.cmd.star;
    case S::MenuId:
        return r.cmd.mmid;
    case S::MenuIdText:
        return QString::number(r.cmd.mmid);
    case S::HelpContext:
        return r.helpContext;
    case S::Caption:
        return r.caption;
    case S::LabelIndex:
        return r.labelIndex;
    case S::Today:
        return QDate::currentDate();
    case S::ReportDate:
        return r.reportDate;
    case S::WorkingDate:
        return s.WorkingDate;
    case S::WorkingMonth:
        return s.WorkingDate.isValid() ? QDate(s.WorkingDate.year(), s.WorkingDate.month(), 1) : QDate();
    case S::RepDateFrom:
        return s.RepDateFrom;
    case S::RepDateTo:
        return s.RepDateTo;
    case S::FYFrom:
        return s.FYFrom;
    case S::FYTo:
        return s.FYTo;
    case S::PeriodFromUnlessDefault:
        return isDefaultPeriod(s) ? QDate() : s.RepDateFrom;
    case S::PeriodToUnlessDefault:
        return isDefaultPeriod(s) ? QDate() : s.RepDateTo;
    case S::PeriodFromOrMonthsBack:
        return isDefaultPeriod(s) ? s.RepDateTo.addMonths(-arg.value.toInt()) : s.RepDateFrom;
    case S::Family:
        return r.family;
    case S::FamilyText:
        return QString::number(r.family);
    case S::Words:
        return companyWords(s, arg.value.toString());
    case S::LayoutCaption:
        return r.text.mid(2);
    case S::Option:
        return r.option;
    case S::ItemIds:
        return QVariant::fromValue(r.itemIds);
    }
    return {};
}

QVariantList resolveAll(const QList<MenuArg>& args, const Run& r)
{
    QVariantList values;
    for (const MenuArg& a : args)
        values << resolve(a, r);
    return values;
}

bool holds(MenuCondition condition, const App& app)
{
    switch (condition) {
    case MenuCondition::Always:
        return true;
    case MenuCondition::FromCompanyWindow:
        return app.forms.CurrentForm.compare(kCompanyWindow, Qt::CaseInsensitive) == 0;
    case MenuCondition::UserGroup4:
        return app.session.CurrentUserGroup >= 4;
    case MenuCondition::UseProduction:
        return app.session.UseProduction;
    }
    return false;
}

const MenuCommand* rowFor(const App& app, qint32 mmid)
{
    for (const MenuCommand& c : MenuCommands())
        if (c.ids.contains(mmid) && holds(c.when, app))
            return &c;
    return nullptr;
}

// Every window the steps reach has been registered by its area. Until then the command does
// nothing at all: no question, no date moved, no half of its steps.
bool pluggedIn(const App& app, const QList<MenuStep>& steps)
{
    for (const MenuStep& s : steps)
        if (!s.optional && !s.window.isEmpty() && !app.forms.isRegistered(s.window))
            return false;
    return true;
}

CommandTarget* targetOf(FormModel* form, const QString& call)
{
    auto* t = dynamic_cast<CommandTarget*>(form);
    if (form && !t)
        qWarning() << form->Name() << "takes no" << call;
    return t;
}

// Runs the steps; a window that cannot take a call ends the command there.
void runSteps(Run& r)
{
    App& app = r.app;
    std::optional<BusyPointer> busy;
    if (r.row.busy)
        busy.emplace(app.ui);
    using Op = MenuStep::Op;
    for (const MenuStep& step : r.row.steps) {
        switch (step.op) {
        case Op::Tag:
            if (FormModel* w = app.forms.load(step.window))
                w->Tag = resolve(step.args.value(0), r).toString();
            break;
        case Op::ControlTag: {
            CommandTarget* t = targetOf(app.forms.load(step.window), step.name);
            if (!t || !t->setControlValue(step.name, QStringLiteral("Tag"), resolve(step.args.value(0), r).toString()))
                return;
            break;
        }
        case Op::Caption:
            if (FormModel* w = app.forms.load(step.window))
                w->setCaption(resolve(step.args.value(0), r).toString());
            break;
        case Op::Call: {
            CommandTarget* t = targetOf(app.forms.load(step.window), step.name);
            if (!t)
                return;
            if (!t->runCommand(step.name, resolveAll(step.args, r))) {
                qWarning() << step.window << "has no" << step.name;
                return;
            }
            break;
        }
        case Op::Show:
            app.forms.show(step.window);
            break;
        case Op::ShowModal:
            app.forms.show(step.window, true);
            break;
        case Op::Help:
            if (FormModel* w = app.forms.load(step.window))
                w->HelpContextID = r.helpContext;
            break;
        case Op::Front:
            if (FormModel* w = app.forms.find(step.window))
                app.ui.BringToFront(*w);
            break;
        case Op::Unload:
            app.forms.unload(step.window);
            break;
        case Op::OpenVoucher: {
            const QVariantList a = resolveAll(step.args, r);
            OpenVouchForm(app, a.value(0).toInt(), a.value(1).toInt(), static_cast<qint16>(a.value(2).toInt()));
            break;
        }
        }
    }
}

// A register: with several active types in the family, the user first picks one in the
// company window's list, which then opens the register; else it opens at once.
void runRegister(Run& r)
{
    App& app = r.app;
    r.family = r.row.family == kFamilyOfMenu ? GetMenuRepNo(r.cmd.mmid) : r.row.family;
    QList<VouchTypeEntry> types;
    if (!ListActiveVouchTypes(app, r.family, types)) {
        if (pluggedIn(app, r.row.steps))
            runSteps(r);
        return;
    }
    if (!app.forms.isRegistered(kCompanyWindow))
        return;
    CommandTarget* list = targetOf(app.forms.load(kCompanyWindow), QStringLiteral("InitSummary"));
    if (!list)
        return;
    list->setControlValue(QStringLiteral("FrameSelAcct"), QStringLiteral("Tag"), QString::number(r.cmd.mmid));
    list->setControlValue(QStringLiteral("LstSummery"), QStringLiteral("List"), QVariant::fromValue(types));
    list->runCommand(QStringLiteral("InitSummary"),
                     {QString::number(r.family), resolve(r.row.listCaption, r), r.helpContext});
}

// The article-wise charts remember the option last typed in their menu row.
void runChartWithOption(Run& r)
{
    App& app = r.app;
    const Db& db = app.session.CompanyConnection;
    const QString stored =
        db.scalar(QStringLiteral("SELECT AppReps FROM _MConfig WHERE MMID = ?"), {r.cmd.mmid}).toString();
    const std::optional<QString> answer =
        app.ui.InputText(QStringLiteral("Enter Option (Article/GrpArticle)"), QStringLiteral("Inv. Report"),
                         stored.isEmpty() ? QStringLiteral("GrpArticle") : stored);
    if (!answer || answer->isEmpty())
        return;
    r.option = *answer;
    runSteps(r);
    if (*answer != stored)
        db.exec(QStringLiteral("UPDATE _MConfig SET AppReps = ? WHERE MMID = ?"), {*answer, r.cmd.mmid});
}

// The closing stock of a few items with stock, picked at random, to count on the shelf.
void runRandomItems(Run& r)
{
    App& app = r.app;
    const std::optional<QString> answer =
        app.ui.InputText(QStringLiteral("Enter No. of Items:"), QStringLiteral("Check Random Items"),
                         QStringLiteral("10"));
    const double wanted = answer ? leadingNumber(*answer).value_or(0) : 0;
    if (!(wanted > 0))
        return;
    const qint32 count = toLong(wanted).value_or(std::numeric_limits<qint32>::max());
    DbQuery q = app.session.CompanyConnection.query(
        QStringLiteral("SELECT ItemID FROM Items WHERE Open_Stock + QOH > 0 ORDER BY RANDOM() LIMIT ?"), {count});
    while (q.next())
        r.itemIds << q.value(0).toInt();
    if (r.itemIds.isEmpty()) {
        app.ui.Message(QStringLiteral("Item does not exist (or No Stock Balance)"), Ui::Icon::Information);
        return;
    }
    runSteps(r);
}

void run(Run& r)
{
    App& app = r.app;
    Session& s = app.session;
    if (r.row.rule == MenuRule::Register) {
        runRegister(r);
        return;
    }
    if (r.row.rule == MenuRule::LabelLayout && r.text.size() <= 4)
        return;
    if (!pluggedIn(app, r.row.steps))
        return;
    switch (r.row.rule) {
    case MenuRule::Steps:
    case MenuRule::Register:
        runSteps(r);
        break;
    case MenuRule::CapRepDateTo:
        // Stays moved for every later report too.
        if (s.RepDateTo.daysTo(s.FYTo) < 0)
            s.RepDateTo = s.FYTo;
        runSteps(r);
        break;
    case MenuRule::AskChartOption:
        runChartWithOption(r);
        break;
    case MenuRule::RandomItems:
        runRandomItems(r);
        break;
    case MenuRule::LabelLayout:
        if (s.LabelsFolder.isEmpty() || !QDir(s.LabelsFolder).exists()) {
            app.ui.Message(s.LabelsFolder + QStringLiteral(", Path doesn't exist!"), Ui::Icon::Information);
            return;
        }
        runSteps(r);
        break;
    }
}

} // namespace

MenuCommandText ParseMenuCommand(const QString& commandText)
{
    MenuCommandText cmd;
    cmd.mmid = leadingLong(commandText);
    const qsizetype star = commandText.indexOf(u'*');
    if (star >= 0)
        cmd.star = leadingLong(QStringView(commandText).mid(star + 1));
    return cmd;
}

void RunMenuCommand(App& app, const QString& commandText, qint16 labelIndex, qint16 helpContext,
                    const QString& caption)
{
    const MenuCommandText cmd = ParseMenuCommand(commandText);
    if (cmd.mmid == 0)
        return;
    if (!ChkUserRight(app, cmd.mmid, QStringLiteral("is_View")))
        return;
    const MenuCommand* row = rowFor(app, cmd.mmid);
    if (!row)
        return;
    Run r{app, *row, cmd, commandText, labelIndex, helpContext, caption, QDate::currentDate(), 0, {}, {}};
    // The reports "as on today" never look past the year's last day.
    if (r.reportDate.daysTo(app.session.FYTo) < 0)
        r.reportDate = app.session.FYTo;
    try {
        run(r);
    } catch (const DbError& e) {
        app.ui.Message(e.code() + e.text());
    }
}

} // namespace Modulemetro
