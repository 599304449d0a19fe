#include "shell/VoucherOpener.h"

#include "core/App.h"
#include "shell/CommandTarget.h"
#include "shell/VoucherFamilies.h"

#include <QDebug>

#include <optional>

namespace Modulemetro {

namespace {

using VoucherFamilies::Family;
using VoucherFamilies::WindowKind;

const QString kChooser = QStringLiteral("frmVouchDef");
const QString kCaption = QStringLiteral("Caption");

// A VouchDef row as the opener reads it.
struct VouchType {
    qint32 defCode = 0;
    qint32 father = 0;
    QString name;
    QVariant active;   // NULL counts as active
    QString type;      // Vouch_Type; "~n" at its end binds the type to terminal group n
};

QList<VouchType> readTypes(const Db& db, const QString& where, const QVariantList& params)
{
    DbQuery q = db.query(QStringLiteral("SELECT v.DefCode, v.Father, v.Vouch_Name, v.bActive, v.Vouch_Type "
                                        "FROM VouchDef v WHERE %1 ORDER BY v.DefCode")
                             .arg(where),
                         params);
    QList<VouchType> rows;
    while (q.next())
        rows.append({q.value(0).toInt(), q.value(1).toInt(), q.text(2), q.value(3), q.text(4)});
    return rows;
}

// The user's types among those `where` selects: types of a family on which the user holds a
// shown rights row. A family without a row is not his: rights deny when no row is found.
QList<VouchType> userTypes(App& app, const QString& where, QVariantList params)
{
    params.prepend(app.session.CurrentUserID);
    return readTypes(app.session.CompanyConnection,
                     QStringLiteral("EXISTS (SELECT 1 FROM get_UserRights r WHERE r.DefCode = v.Father "
                                    "AND r.UserID = ? AND r.Dsp = 1) AND (%1)")
                         .arg(where),
                     params);
}

bool isActive(const VouchType& t)
{
    return t.active.isNull() || t.active.toInt() != 0;
}

bool boundToTerminal(const VouchType& t)
{
    return t.type.contains(QLatin1Char('~'));
}

// The family's types meant for this computer's terminal group, whoever the user is.
QList<VouchType> terminalTypes(App& app, qint32 family)
{
    const QString mark = QLatin1Char('~') + QString::number(app.session.CurrentTerminalID);
    QList<VouchType> rows = readTypes(app.session.CompanyConnection, QStringLiteral("v.Father = ?"), {family});
    rows.removeIf([&](const VouchType& t) { return !t.type.endsWith(mark, Qt::CaseInsensitive); });
    return rows;
}

CommandTarget* target(FormModel* form)
{
    return dynamic_cast<CommandTarget*>(form);
}

void call(FormModel* form, const QString& name, const QVariantList& args)
{
    if (CommandTarget* t = target(form); t && !t->runCommand(name, args))
        qWarning() << form->Name() << "has no" << name;
}

// The name of the type a voucher window shows in its title label.
QString shownType(FormModel* form)
{
    CommandTarget* t = target(form);
    return t ? t->controlValue(VoucherFamilies::kTitleLabel, kCaption).toString() : QString();
}

void setControl(FormModel* form, const QString& control, const QString& property, const QVariant& value)
{
    if (CommandTarget* t = target(form); t && !control.isEmpty())
        t->setControlValue(control, property, value);
}

QString windowOf(int family)
{
    return VoucherFamilies::find(family)->window;
}

void showInFront(App& app, const QString& window, int family)
{
    FormModel* w = app.forms.show(window);
    if (!w)
        return;
    app.ui.BringToFront(*w);
    w->HelpContextID = VoucherFamilies::helpTopic(family);
}

void openAccounts(App& app, const Family& fam, const VouchType& row)
{
    FormRegistry& forms = app.forms;
    // Made now, the window sets itself up for CurVouchType as it loads.
    FormModel* w = forms.load(fam.window);
    if (!w)
        return;
    w->HelpContextID = VoucherFamilies::helpTopic(row.father);
    const QString active = forms.CurrentForm;
    if (active == fam.window) {
        if (shownType(w) != row.name)
            call(w, fam.setUp, {app.session.CurVouchType});
        return;
    }
    forms.show(fam.window);
    app.ui.BringToFront(*w);
    // The inventory window only steps aside: it keeps what was typed in it.
    if (active.contains(QStringLiteral("frmvsale"), Qt::CaseInsensitive))
        forms.hide(windowOf(6));
}

void openInventory(App& app, const Family& fam, const VouchType& row)
{
    FormRegistry& forms = app.forms;
    const QString active = forms.CurrentForm;
    if (active.compare(fam.window, Qt::CaseInsensitive) == 0 && shownType(forms.find(fam.window)) == row.name)
        return;
    const bool wasLoaded = forms.isLoaded(fam.window);
    QString toClose;
    if (active.contains(windowOf(1), Qt::CaseInsensitive) || active.contains(windowOf(10), Qt::CaseInsensitive)) {
        if (shownType(forms.find(active)) == row.name)
            return;
        toClose = active;
    }
    if (wasLoaded)
        call(forms.find(fam.window), fam.setUp, {row.defCode});
    FormModel* w = forms.load(fam.window);
    if (!w)
        return;
    if (!w->Visible())
        forms.show(fam.window);
    w->HelpContextID = VoucherFamilies::helpTopic(row.father);
    app.ui.BringToFront(*w);
    if (!toClose.isEmpty())
        forms.unload(toClose);
}

void openStock(App& app, const Family& fam, const VouchType& row)
{
    FormRegistry& forms = app.forms;
    const QString active = forms.CurrentForm;
    QString toClose;
    if (active.contains(windowOf(1), Qt::CaseInsensitive))
        toClose = windowOf(1);
    else if (active.contains(windowOf(6), Qt::CaseInsensitive))
        toClose = windowOf(6);
    call(forms.load(fam.window), fam.setUp, {row.defCode});
    if (!forms.isLoaded(fam.window))
        return;
    showInFront(app, fam.window, row.father);
    if (!toClose.isEmpty())
        forms.unload(toClose);
}

// The window the request came from stays open beside the production window.
void openProduction(App& app, const Family& fam, const VouchType& row)
{
    FormRegistry& forms = app.forms;
    call(forms.load(fam.window), fam.setUp, {row.defCode});
    // The window closes itself when the type's module is missing.
    FormModel* w = forms.find(fam.window);
    if (!w)
        return;
    if (!w->Visible())
        forms.show(fam.window);
    app.ui.BringToFront(*w);
    w->HelpContextID = VoucherFamilies::helpTopic(row.father);
}

void openWindow(App& app, const VouchType& row)
{
    const Family* fam = VoucherFamilies::find(row.father);
    // A window no area has plugged in yet: nothing happens, as for a command without action.
    if (fam && !app.forms.isRegistered(fam->window))
        return;
    // The windows read these as they are made or set up.
    app.session.VouchEntryState = 1;
    app.session.CurVouchType = row.defCode;
    if (!fam)
        return;
    switch (fam->kind) {
    case WindowKind::Accounts:
        openAccounts(app, *fam, row);
        break;
    case WindowKind::Inventory:
        openInventory(app, *fam, row);
        break;
    case WindowKind::Stock:
        openStock(app, *fam, row);
        break;
    case WindowKind::Production:
        openProduction(app, *fam, row);
        break;
    }
}

void openByType(App& app, qint32 defCode)
{
    const QList<VouchType> rows = userTypes(app, QStringLiteral("v.DefCode = ?"), {defCode});
    if (rows.isEmpty()) {
        app.ui.Message(QStringLiteral("Permission Denied!"), Ui::Icon::Critical);
        return;
    }
    const VouchType& t = rows.first();
    if (!isActive(t)) {
        app.ui.Message(t.name + QStringLiteral(" is not Active!"), Ui::Icon::Information);
        return;
    }
    openWindow(app, t);
}

// Opens the user's own default type of group `group` (DefCode1 to DefCode4 of his row), with
// an order type the company does not use replaced by the other kind of order, and a stock
// transfer without godowns by a challan. False when he has no default among his types.
bool openUserDefault(App& app, qint16 group)
{
    if (group < 1 || group > 4)
        return false;
    const Session& s = app.session;
    const QVariant own = s.CompanyConnection.scalar(
        QStringLiteral("SELECT DefCode%1 FROM _QelUsers WHERE UPPER(UserName) = ? AND DefCode%1 <> 0").arg(group),
        {s.CurrentUserName.toUpper()});
    if (!own.isValid())
        return false;
    const QList<VouchType> rows =
        userTypes(app, QStringLiteral("v.siVGrp = ? AND v.DefCode = ?"), {group, own.toInt()});
    if (rows.isEmpty())
        return false;
    const VouchType& t = rows.first();
    int instead = 0;
    if (t.father == 17 && !s.UsePurchaseOrders)
        instead = 16;
    else if (t.father == 16 && !s.UseSaleOrders)
        instead = 17;
    else if (t.father == 21 && !s.UseGodowns)
        instead = 11;
    if (instead == 0) {
        openWindow(app, t);
        return true;
    }
    const QList<VouchType> other = readTypes(s.CompanyConnection, QStringLiteral("v.Father = ?"), {instead});
    if (!other.isEmpty())
        openWindow(app, other.first());
    return true;
}

void openByGroup(App& app, qint16 group)
{
    QList<VouchType> candidates;
    if (group == 4) {
        candidates = userTypes(app, QStringLiteral("v.siVGrp = 4"), {});
    } else {
        const QList<VouchType> def =
            userTypes(app, QStringLiteral("v.siVGrp = ? AND v.LastVouch = -100"), {group});
        if (!def.isEmpty()) {
            // A sale default bound to a terminal group stands for the sale types of every
            // terminal: this computer takes its own.
            if (def.first().father == 6 && boundToTerminal(def.first()))
                candidates = terminalTypes(app, 6);
            else
                candidates = {def.first()};
        }
    }
    if (!candidates.isEmpty()) {
        openWindow(app, candidates.first());
        return;
    }
    if (openUserDefault(app, group))
        return;
    const QList<VouchType> rest = userTypes(app, QStringLiteral("v.siVGrp = ? AND v.Father <> 10"), {group});
    if (!rest.isEmpty())
        openWindow(app, rest.first());
}

void openByFamily(App& app, qint32 family)
{
    if (family == 21 && !app.session.UseGodowns) {
        app.ui.Message(QStringLiteral("This Voucher Applicable only for Multi-Material Center/ Godowns"),
                       Ui::Icon::Information);
        return;
    }
    const QList<VouchType> candidates =
        userTypes(app, QStringLiteral("v.bActive = 1 AND v.Father = ? AND v.Father <> 10"), {family});
    if (candidates.isEmpty())
        return;
    if (candidates.size() == 1) {
        openWindow(app, candidates.first());
        return;
    }
    if (boundToTerminal(candidates.first())) {
        const QList<VouchType> mine = terminalTypes(app, family);
        if (!mine.isEmpty())
            openWindow(app, mine.first());
        return;
    }
    // The chooser re-enters the opener with the type picked before it returns.
    FormModel* chooser = app.forms.load(kChooser);
    if (!chooser)
        return;
    call(chooser, QStringLiteral("InitVouchers"), {family});
    chooser->HelpContextID = VoucherFamilies::helpTopic(family);
    app.forms.show(kChooser, true);
}

// The user's rights row on a voucher type (or family) entry: whether it shows it, or nothing
// when he has none.
std::optional<bool> shownToUser(App& app, qint32 defCode)
{
    const QVariant dsp = app.session.CompanyConnection.scalar(
        QStringLiteral("SELECT Dsp FROM get_UserRights WHERE DefCode = ? AND UserID = ? ORDER BY MMID"),
        {defCode, app.session.CurrentUserID});
    if (!dsp.isValid())
        return std::nullopt;
    return dsp.toInt() != 0;
}

} // namespace

void OpenVouchForm(App& app, qint32 iFather, qint32 defCode, qint16 siVGrp)
{
    // Nothing the opener does reaches its caller as an error: a failing step leaves the
    // window as it was.
    try {
        if (defCode != 0)
            openByType(app, defCode);
        else if (siVGrp != 0)
            openByGroup(app, siVGrp);
        else
            openByFamily(app, iFather);
    } catch (const DbError& e) {
        qWarning() << "OpenVouchForm:" << e.code() << e.text();
    }
}

void OpenVouchFamily(App& app, qint32 family, const QString& caption)
{
    (void)caption;
    static const QList<qint32> kFamilies = {1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 14, 15, 16, 17, 21};
    if (!kFamilies.contains(family))
        return;
    app.session.VouchEntryState = 1;
    OpenVouchForm(app, family, 0, 0);
}

bool ListActiveVouchTypes(App& app, qint32 family, QList<VouchTypeEntry>& list)
{
    QList<VouchTypeEntry> found;
    try {
        DbQuery q = app.session.CompanyConnection.query(
            QStringLiteral("SELECT Vouch_Name, DefCode FROM VouchDef WHERE bActive = 1 AND Father = ? "
                           "ORDER BY Vouch_Name, DefCode"),
            {family});
        while (q.next())
            found.append({q.text(0), q.value(1).toInt()});
    } catch (const DbError& e) {
        qWarning() << "ListActiveVouchTypes:" << e.code() << e.text();
        return false;
    }
    if (found.size() < 2)
        return false;
    list = found;
    return true;
}

void OpenVoucherByLink(App& app, qint32& lDefCode, const QString& returnTag, qint32 intrLink)
{
    if (lDefCode == 0 && intrLink == 0)
        return;
    Session& s = app.session;
    DbQuery q = lDefCode != 0 || intrLink == 0
        ? s.CompanyConnection.query(QStringLiteral("SELECT Father, DefCode FROM VouchDef WHERE DefCode = ?"),
                                    {lDefCode})
        : s.CompanyConnection.query(QStringLiteral("SELECT v.Father, v.DefCode FROM VouchDef v "
                                                   "INNER JOIN Vouchers x ON x.DefCode = v.DefCode "
                                                   "WHERE x.Intr_Link = ?"),
                                    {intrLink});
    if (!q.next()) {
        app.ui.Message(QStringLiteral("Voucher doesn't exist!"), Ui::Icon::Information);
        return;
    }
    const qint32 father = q.value(0).toInt();
    lDefCode = q.value(1).toInt();

    // A type the operator defined has no rights row of its own: its family's decides.
    std::optional<bool> shown = shownToUser(app, lDefCode);
    if (!shown)
        shown = shownToUser(app, father);
    if (!shown.value_or(false)) {
        app.ui.Message(QStringLiteral("Permission Denied!"), Ui::Icon::Critical);
        return;
    }

    const Family* fam = VoucherFamilies::find(father);
    if (fam && !app.forms.isRegistered(fam->window))
        return;
    s.VouchEntryState = 5;
    s.CurVouchType = lDefCode;
    if (!fam)
        return;

    FormRegistry& forms = app.forms;
    // The window active now is the caller; it stays open beneath the voucher.
    const QString caller = forms.CurrentForm;
    switch (fam->kind) {
    case WindowKind::Accounts:
    case WindowKind::Inventory: {
        if (FormModel* loaded = forms.find(fam->window))
            call(loaded, fam->setUp, {lDefCode});
        // Made now, the window sets itself up for CurVouchType as it loads.
        FormModel* w = forms.show(fam->window);
        if (!w)
            return;
        w->HelpContextID = VoucherFamilies::helpTopic(father);
        // What the window's Exit reads to go back to the report that opened the voucher.
        setControl(w, VoucherFamilies::buttonFrame(fam->kind), QStringLiteral("Tag"), caller);
        if (intrLink != 0)
            call(w, fam->load, {intrLink});
        if (!returnTag.isEmpty())
            setControl(w, VoucherFamilies::kExitButton, kCaption, QStringLiteral("&Return"));
        break;
    }
    case WindowKind::Stock:
    case WindowKind::Production: {
        call(forms.load(fam->window), fam->setUp, {lDefCode});
        if (!forms.isLoaded(fam->window))
            return;
        FormModel* w = forms.show(fam->window);
        w->HelpContextID = VoucherFamilies::helpTopic(father);
        call(w, fam->load, {intrLink});
        break;
    }
    }
}

} // namespace Modulemetro
