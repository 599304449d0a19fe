// The option pages of the Configure window: the company's options (_Config) of one page as
// check boxes and value fields, with the rules that grey or hide an option whose feature is
// off, and their save, after which the session follows the stored options at once.
#include "masters/FrmSetup.h"

#include "core/App.h"
#include "core/CompanySession.h"
#include "masters/ConfigurationRights.h"
#include "masters/ControlArrays.h"
#include "platform/DbTransaction.h"

namespace {

enum class OptionPage { General, AccountInventory, Vouchers };

// What a rule does to an option of a page, while its condition (read from the session as
// last loaded) does not hold.
enum class RuleEffect { ValueRow, Disable, DisableUntick, Hide };

struct OptionRule {
    int confId;
    OptionPage page;
    RuleEffect effect;
    bool (*holds)(const Session&);  // nullptr: always (a value row)
};

bool always(const Session&) { return true; }

const OptionRule kRules[] = {
    {12, OptionPage::AccountInventory, RuleEffect::ValueRow, nullptr},
    {38, OptionPage::AccountInventory, RuleEffect::ValueRow, nullptr},
    {41, OptionPage::AccountInventory, RuleEffect::ValueRow, nullptr},
    {50, OptionPage::AccountInventory, RuleEffect::ValueRow, nullptr},
    {62, OptionPage::AccountInventory, RuleEffect::ValueRow, nullptr},
    {80, OptionPage::AccountInventory, RuleEffect::ValueRow, nullptr},
    {86, OptionPage::AccountInventory, RuleEffect::ValueRow, nullptr},
    {90, OptionPage::AccountInventory, RuleEffect::ValueRow, nullptr},
    {101, OptionPage::AccountInventory, RuleEffect::ValueRow, nullptr},
    {30, OptionPage::Vouchers, RuleEffect::ValueRow, nullptr},
    {31, OptionPage::Vouchers, RuleEffect::ValueRow, nullptr},
    {57, OptionPage::Vouchers, RuleEffect::ValueRow, nullptr},
    {82, OptionPage::Vouchers, RuleEffect::ValueRow, nullptr},
    {115, OptionPage::Vouchers, RuleEffect::ValueRow, nullptr},
    {124, OptionPage::Vouchers, RuleEffect::ValueRow, nullptr},
    {125, OptionPage::Vouchers, RuleEffect::ValueRow, nullptr},
    {20, OptionPage::Vouchers, RuleEffect::DisableUntick,
     [](const Session& s) { return s.UseSaleOrders && s.UseProduction; }},
    {26, OptionPage::Vouchers, RuleEffect::DisableUntick, [](const Session& s) { return !s.AllowNegativeStock; }},
    {37, OptionPage::Vouchers, RuleEffect::Disable, [](const Session& s) { return s.UseBarcode; }},
    {42, OptionPage::AccountInventory, RuleEffect::Disable, [](const Session& s) { return s.UseBoM; }},
    {43, OptionPage::AccountInventory, RuleEffect::Disable, [](const Session& s) { return s.UseBoM; }},
    {47, OptionPage::Vouchers, RuleEffect::Disable, [](const Session& s) { return s.UseBatch; }},
    {48, OptionPage::AccountInventory, RuleEffect::Disable, [](const Session& s) { return s.UsePkt; }},
    {52, OptionPage::AccountInventory, RuleEffect::Disable, [](const Session& s) { return s.UseBarcode; }},
    {54, OptionPage::General, RuleEffect::Hide, [](const Session& s) { return s.UseBatch; }},
    {55, OptionPage::General, RuleEffect::Hide, [](const Session& s) { return s.UsePkt; }},
    {61, OptionPage::General, RuleEffect::Hide, [](const Session& s) { return s.UseGodowns; }},
    {62, OptionPage::Vouchers, RuleEffect::Disable, [](const Session& s) { return s.UseAddressBook; }},
    {65, OptionPage::AccountInventory, RuleEffect::Disable, [](const Session& s) { return s.UseBarcode; }},
    {70, OptionPage::AccountInventory, RuleEffect::Disable, [](const Session& s) { return s.UseItemDesc; }},
    {75, OptionPage::General, RuleEffect::Hide, [](const Session& s) { return s.ItemSearch || s.LargeItemSearch; }},
    {76, OptionPage::General, RuleEffect::Hide, [](const Session& s) { return s.UseItemPictures; }},
    {78, OptionPage::Vouchers, RuleEffect::Disable, [](const Session& s) { return s.UseStockCategory; }},
    {82, OptionPage::Vouchers, RuleEffect::Disable, [](const Session& s) { return s.UseBarcode; }},
    {95, OptionPage::General, RuleEffect::Disable, [](const Session& s) { return s.UseItemPictures; }},
    {115, OptionPage::Vouchers, RuleEffect::DisableUntick, [](const Session& s) { return s.UniqueBarcode; }},
    {116, OptionPage::Vouchers, RuleEffect::DisableUntick, [](const Session& s) { return s.UniqueBarcode; }},
    {123, OptionPage::Vouchers, RuleEffect::DisableUntick, [](const Session& s) { return s.UseBillbyBill; }},
    {124, OptionPage::Vouchers, RuleEffect::DisableUntick, [](const Session& s) { return s.UseBillbyBill; }},
    {125, OptionPage::Vouchers, RuleEffect::DisableUntick, [](const Session& s) { return s.UseBillbyBill; }},
};

bool isValueRow(OptionPage page, int confId)
{
    for (const OptionRule& r : kRules)
        if (r.page == page && r.confId == confId && r.effect == RuleEffect::ValueRow)
            return true;
    return false;
}

// The effect that applies to the option now; ValueRow when none does.
RuleEffect effectOn(OptionPage page, int confId, const Session& s)
{
    for (const OptionRule& r : kRules)
        if (r.page == page && r.confId == confId && r.effect != RuleEffect::ValueRow && !(r.holds ? r.holds : always)(s))
            return r.effect;
    return RuleEffect::ValueRow;
}

const char* groupOf(OptionPage page, const QString& pageName)
{
    switch (page) {
    case OptionPage::General:
        return "GEN";
    case OptionPage::AccountInventory:
        return "ACINV";
    case OptionPage::Vouchers:
        break;
    }
    return pageName == u"Reports" ? "REPORTS" : "VENT";
}

struct OptionRow {
    int confId;
    QString name;
    bool enabled;
    QString value;
};

constexpr int kCheckHeight = 240;
constexpr int kFieldHeight = 285;
constexpr int kRowsPerColumn = 29;

int labelWidth(const QString& caption) { return 100 + int(caption.size()) * 100; }

} // namespace

void FrmSetup::ConFigure(qint16 frameIndex, const QString& pageName)
{
    (void)frameIndex;
    Session& s = m_app.session;
    OptionPage page;
    if (pageName == u"General")
        page = OptionPage::General;
    else if (pageName == u"Account/ Inventory")
        page = OptionPage::AccountInventory;
    else if (pageName == u"Vouchers Entry" || pageName == u"Reports")
        page = OptionPage::Vouchers;
    else
        return;

    Tag = QStringLiteral("Configure");
    Page = PageKind::Options;
    const int bound = s.CurrentUserGroup <= 8 ? s.CurrentUserGroup : 64;
    Frame1.Caption = pageName;

    // The page is built afresh from element 0 of each array.
    UnloadAbove(Chk, 1);
    UnloadAbove(Lbl, 1);
    UnloadAbove(TxtSet, 1);
    UnloadAbove(TxtSet2, 1);
    Line1.clear();
    chk(0).Visible = false;
    chk(0).Tag.clear();
    lbl(0).Visible = false;
    txtSet(0).Visible = false;
    txtSet(0).Tag.clear();
    txtSet(0).Text.clear();
    chk(0).Move(150, 600, 6000, kCheckHeight);
    FrameS.Visible = false;

    DbQuery q = s.CompanyConnection.query(
        QStringLiteral("SELECT ConfID, ConfName, ConfEnabled, ConfValue FROM _Config "
                       "WHERE Grp = ? AND iMaintain > 0 AND iMaintain <= ? ORDER BY ConfID"),
        {QString::fromLatin1(groupOf(page, pageName)), bound});
    QList<OptionRow> rows;
    while (q.next())
        rows << OptionRow{q.value(0).toInt(), q.text(1), q.value(2).toInt() != 0, q.text(3)};
    q.finish();

    int checks = 0;
    int fields = 0;
    const auto place = [](Control& c, int left, int top, int width, int height) { c.Move(left, top, width, height); };

    if (page == OptionPage::General) {
        Frame1.Move(0, 0, 12000, 9000);
        int top = 600;
        for (const OptionRow& r : rows) {
            if (r.value != u"_")
                continue;
            CheckField& c = chk(checks++);
            place(c, 150, top, 6000, kCheckHeight);
            c.Caption = r.name;
            c.Value = r.enabled;
            c.Tag = QString::number(r.confId);
            c.Visible = true;
            c.Enabled = effectOn(page, r.confId, s) != RuleEffect::Disable;
            top += kCheckHeight + 30;
        }
        for (const OptionRow& r : rows) {
            if (r.value == u"_")
                continue;
            if (effectOn(page, r.confId, s) == RuleEffect::Hide) {
                // Hidden, and still stored as shown: its line goes to the next row.
                Label& l = lbl(fields);
                FieldBox& f = txtSet(fields++);
                l.Caption = r.name;
                l.Visible = f.Visible = false;
                f.Text = r.value;
                f.Tag = QString::number(r.confId);
                place(l, 150, top, labelWidth(r.name), kFieldHeight);
                place(f, 6650, top, 3000, kFieldHeight);
                continue;
            }
            Label& l = lbl(fields);
            FieldBox& f = txtSet(fields++);
            l.Caption = r.name;
            place(l, 150, top, labelWidth(r.name), kFieldHeight);
            place(f, 6650, top, 3000, kFieldHeight);
            f.Text = r.value;
            f.Tag = QString::number(r.confId);
            f.Locked = false;
            f.Enabled = true;
            l.Visible = f.Visible = true;
            top += kFieldHeight;
        }
    } else {
        const bool accounts = page == OptionPage::AccountInventory;
        Frame1.Move(0, 0, accounts ? 15000 : 12000, 9000);
        const int boxWidth = accounts ? 7000 : 5500;
        const int valueBoxWidth = accounts ? 5800 : 4500;
        const int fieldWidth = accounts ? 1600 : 1000;
        int left = 150;
        int top = 300;
        for (int k = 0; k < int(rows.size()); ++k) {
            const OptionRow& r = rows[k];
            CheckField& c = chk(checks++);
            const RuleEffect effect = effectOn(page, r.confId, s);
            const bool valueRow = isValueRow(page, r.confId);
            place(c, left, top, valueRow ? valueBoxWidth : boxWidth, kCheckHeight);
            c.Caption = r.name;
            c.Value = r.enabled && effect != RuleEffect::DisableUntick;
            c.Tag = QString::number(r.confId);
            c.Visible = true;
            c.Enabled = effect != RuleEffect::Disable && effect != RuleEffect::DisableUntick;
            if (valueRow) {
                FieldBox& f = txtSet(fields++);
                place(f, c.Left + c.Width, top, fieldWidth, kFieldHeight);
                f.Text = r.value;
                f.Tag = QString::number(r.confId);
                f.Locked = false;
                f.Visible = true;
                f.Enabled = accounts || c.Enabled;
            }
            if (k == kRowsPerColumn - 1) {
                top = 300;
                left = accounts ? 7600 : 6000;
            } else {
                top += kCheckHeight + 30;
            }
        }
    }

    SubFrameButton& button = cmdF(0);
    button.Purpose = SubFrame::None;
    button.Move((Frame1.Width - 1215) / 2, Frame1.Height - 2 * 315, 1215, 315);
    button.Visible = true;
    button.Set(Command::Exit);
    Width = Frame1.Width + 100;
    Height = Frame1.Height + 350;
    Frame1.Visible = true;
    FrameSelect.Visible = false;
    const MainArea area = MainWindowArea();
    Left = area.menuLeft;
    Top = area.menuTop;
    if (!Chk.empty() && Chk.front().Visible)
        Chk.front().SetFocus();
    else if (!TxtSet.empty() && TxtSet.front().Visible)
        TxtSet.front().SetFocus();
    else
        button.SetFocus();
    emit changed();
}

bool FrmSetup::Config_Save(const QString& pageName)
{
    (void)pageName;
    if (!ConfigurationRights::MayStore(m_app, ConfigurationRights::kConfigureMenu))
        return false;
    for (const FieldBox& f : TxtSet) {
        if (f.Tag.toInt() != 0 && f.Text.trimmed().size() > 50) {
            m_app.ui.Message(QStringLiteral("A value may hold at most 50 characters."), Ui::Icon::Information);
            return false;
        }
    }
    const Db& db = m_app.session.CompanyConnection;
    try {
        DbTransaction work(db);
        for (CheckField& c : Chk) {
            // A box a rule greyed out cannot have been changed here: its stored switch stays.
            if (c.Tag.toInt() != 0 && c.Enabled)
                db.reusedQuery(QStringLiteral("UPDATE _Config SET ConfEnabled = ? WHERE ConfID = ?"),
                               {c.Value ? 1 : 0, c.Tag.toInt()});
        }
        for (FieldBox& f : TxtSet) {
            if (f.Tag.toInt() != 0)
                db.reusedQuery(QStringLiteral("UPDATE _Config SET ConfValue = ? WHERE ConfID = ?"),
                               {f.Text.trimmed(), f.Tag.toInt()});
        }
        work.commit();
    } catch (const DbError& e) {
        m_app.ui.Message(e.text(), Ui::Icon::Critical);
        return false;
    }
    for (CheckField& c : Chk)
        c.Tag.clear();
    for (FieldBox& f : TxtSet)
        f.Tag.clear();
    if (Modulemetro::LoadCompanySession(m_app))
        m_app.session.DataUpdated = true;
    return true;
}
