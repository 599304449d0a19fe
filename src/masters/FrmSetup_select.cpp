// Opening the masters window for a master type: the rights of the opening, the action menu
// (the configuration menus among them), the master set-up list, the action buttons' colours
// and Escape, and the opening on behalf of another window.
#include "masters/FrmSetup.h"

#include "core/App.h"
#include "core/Connections.h"
#include "platform/DbError.h"

#include <QHash>

namespace {

const QColor kMenuButtonColour(128, 255, 128);
const QColor kFocusColour(Qt::white);

struct MenuEntry {
    const char* caption;
    qint32 code;
};

// The bill-sundry-set masters keep their kind (BSSet CodeNo) with the detail grid.
int configSetKind(const QString& refKind)
{
    if (refKind == u"ConfigBillSundry")
        return 0;
    if (refKind == u"ConfigProduction")
        return 2;
    if (refKind == u"ConfigRMCategory")
        return 4;
    return -1;
}

} // namespace

ActionButton& FrmSetup::loadMenuButton(int index)
{
    while (int(cmdMenu.size()) <= index) {
        ActionButton b(cmdMenuName(int(cmdMenu.size())), this);
        if (!cmdMenu.empty()) {
            // A loaded button takes the look of the first, hidden until a layout places it.
            const ActionButton& first = cmdMenu.front();
            b.Move(first.Left, first.Top, first.Width, first.Height);
            b.Visible = false;
        }
        b.BackColor = kMenuButtonColour;
        b.MaskColor = kMenuButtonColour;
        cmdMenu.push_back(b);
    }
    return cmdMenu[size_t(index)];
}

void FrmSetup::stack(int index)
{
    ActionButton& b = loadMenuButton(index);
    if (index > 0) {
        const ActionButton& before = cmdMenu[size_t(index - 1)];
        b.Left = before.Left;
        b.Top = before.Top + before.Height + 10;
    }
    b.Visible = true;
}

void FrmSetup::InitSelect(const QString& title, const QString& refKind, qint32 menuId)
{
    if (!refKind.isEmpty())
        RefKind = refKind;
    // An opener names the menu id of its master; one that names none opens nothing.
    settleRights(menuId, false);
    if (sPermission == QStringLiteral("NNNNN")) {
        m_app.ui.Message(QStringLiteral("No Permission."), Ui::Icon::Critical);
        emit changed();
        return;
    }
    buildMenu(title, refKind);
}

void FrmSetup::ReturnToMenu(const QString& title, const QString& refKind)
{
    if (!refKind.isEmpty())
        RefKind = refKind;
    // Still the same opening: its menu id, and the rights read for it, stay.
    settleRights(0, true);
    buildMenu(title, refKind);
}

void FrmSetup::buildMenu(const QString& title, const QString& refKind)
{
    const QString previousCaption = Caption();
    loadMenuButton(0).BackColor = cmdMenu.front().MaskColor;
    FieldOrder = {0};
    while (cmdMenu.size() > 1)
        cmdMenu.pop_back();
    AcctLoginOn = false;
    Mode = PageMode::None;
    // Only "&Create" is ever disabled, by the user's rights.
    cmdMenu.front().Enabled = true;

    if (title == u"Configure") {
        Tag = QStringLiteral("Configure");
        RefKind = refKind;
        int n = m_app.session.CurrentUserGroup >= 16 ? 7 : 6;
        QString ownPassword;
        if (Modulemetro::IsSuperAdmin(m_app.session, m_app.session.CurrentUserName, ownPassword))
            n += 2;
        for (int i = 0; i <= n; ++i)
            stack(i);
        static const MenuEntry pages[] = {{"General", 0}, {"Account/ Inventory", 0}, {"Vouchers Entry", 0},
                                          {"Reports", 0}, {"Additional Info.", 0}, {"Additional Info. Value", 0},
                                          {"Terminals", -513}, {"Item Master", -6}, {"Account Master", -34}};
        for (int i = 0; i < n && i < int(std::size(pages)); ++i) {
            cmdMenu[size_t(i)].Caption = QString::fromLatin1(pages[i].caption);
            cmdMenu[size_t(i)].Code = pages[i].code;
        }
        cmdMenu[size_t(n)].Caption = QStringLiteral("E&xit");
        FrameSelect.Height = cmdMenu[size_t(n)].Top + 900;
    } else if (title == u"Additional Info.") {
        constexpr int kLast = 12;
        for (int i = 0; i <= kLast; ++i)
            stack(i);
        QList<MenuEntry> entries{{"Address Info.", -16}, {"Account Info.", -32}, {"Item Info", -64},
                                 {"Print Label", -8}, {"Account Ledger", -15}, {"Account Registers", -10},
                                 {"Sale/Purc. Register", -17}, {"Stock Value", -19}, {"Stock Summary", -20}};
        const Session& s = m_app.session;
        if (s.UseSaleOrders)
            entries.append({"Sale Order", -12});
        if (s.UsePurchaseOrders)
            entries.append({"Purchase Order", -13});
        if (s.UseDispatchAdvice)
            entries.append({"Dispatch Advice", -14});
        for (int i = 0; i < kLast; ++i) {
            ActionButton& b = cmdMenu[size_t(i)];
            if (i < entries.size()) {
                b.Caption = QString::fromLatin1(entries[i].caption);
                b.Code = entries[i].code;
            } else {
                b.Visible = false;
            }
        }
        cmdMenu[kLast].Caption = QStringLiteral("E&xit");
        cmdMenu[kLast].Code = 0;
        FrameSelect.Height = cmdMenu[kLast].Top + 900;
    } else if (title == u"Additional Info. Value") {
        if (previousCaption.contains(QStringLiteral("Configure"), Qt::CaseInsensitive))
            FrameSelect.Height = int(FrameSelect.Height * 0.9);
        static const QHash<qint32, QString> lists{{-16, QStringLiteral("Address Info. Val")},
                                                  {-32, QStringLiteral("Account Invo.")},
                                                  {-64, QStringLiteral("Item Info")},
                                                  {-8, QStringLiteral("Print Label")}};
        try {
            DbQuery q = m_app.session.CompanyConnection.query(
                QStringLiteral("SELECT DISTINCT DefCode FROM AddFields WHERE DefCode < 0 ORDER BY DefCode DESC"));
            while (q.next()) {
                const qint32 code = q.value(0).toInt();
                if (!lists.contains(code))
                    continue;
                ActionButton& last = cmdMenu.back();
                last.Caption = lists.value(code);
                last.Code = code;
                stack(int(cmdMenu.size()));
            }
        } catch (const DbError&) {
            // A list that cannot be read offers only the way out.
        }
        cmdMenu.back().Caption = QStringLiteral("E&xit");
        cmdMenu.back().Code = 0;
    } else {
        stack(1);
        stack(2);
        ActionButton& create = cmdMenu[0];
        create.Caption = QStringLiteral("&Create");
        create.Code = 0;
        create.Enabled = Permits(Right::Save);
        cmdMenu[1].Caption = QStringLiteral("&Display");
        cmdMenu[2].Caption = QStringLiteral("E&xit");
        if (const int kind = configSetKind(RefKind); kind >= 0)
            CMSF[0].grid.setColData(0, kind);
    }

    setCaption(title);
    if (cmdMenu.size() > 1) {
        ActionButton& last = cmdMenu.back();
        const ActionButton& before = cmdMenu[cmdMenu.size() - 2];
        last.Left = before.Left;
        last.Top = before.Top + before.Height + 90;
    }
    Height = FrameSelect.Height + 350;
    Width = FrameSelect.Width + 100;
    HideAllFrames();
    FrameSelect.Move(0, 0, FrameSelect.Width, FrameSelect.Height);
    FrameSelect.Visible = true;
    const MainArea area = MainWindowArea();
    Left = area.menuLeft;
    Top = area.menuTop;
    cmdMenu.front().SetFocus();
    emit changed();
}

void FrmSetup::SetMenuID(qint32 menuId)
{
    settleRights(menuId, false);
    emit changed();
}

void FrmSetup::InitMasterSetup()
{
    PopListsSetup = true;
    InitSelPop(QStringLiteral("Master Setup"), false);
    const Session& s = m_app.session;
    QString condition;
    switch (s.MaintainLevel) {
    case 8: condition = QStringLiteral(" AND iMaintain >= 2"); break;
    case 4: condition = QStringLiteral(" AND (iMaintain = 6 OR iMaintain = 4)"); break;
    case 2: condition = QStringLiteral(" AND (iMaintain = 6 OR iMaintain = 2)"); break;
    default: break;
    }
    LstPop.Clear();
    if (!condition.isEmpty()) {
        try {
            DbQuery q = s.CompanyConnection.query(
                QStringLiteral("SELECT MCap, MMID FROM _MConfig WHERE MType = 'SET' AND Grp = ?") + condition
                    + QStringLiteral(" ORDER BY sMInd"),
                {s.CurrentUserGroup});
            while (q.next()) {
                if (q.text(0) == u"-")
                    continue;
                LstPop.AddItemWithData(QString(q.text(0)).remove(u'&'), q.value(1).toInt());
            }
        } catch (const DbError&) {
            // The list shows what could be read.
        }
    }
    setCaption(QStringLiteral("Master Setup"));
    emit changed();
}

void FrmSetup::cmdMenu_GotFocus(int index)
{
    if (index >= 0 && index < int(cmdMenu.size()))
        cmdMenu[size_t(index)].BackColor = kFocusColour;
    emit changed();
}

void FrmSetup::cmdMenu_LostFocus(int index)
{
    if (index >= 0 && index < int(cmdMenu.size()))
        cmdMenu[size_t(index)].BackColor = cmdMenu[size_t(index)].MaskColor;
    emit changed();
}

void FrmSetup::cmdMenu_KeyDown(int index, int keyCode, int shift)
{
    (void)index;
    (void)shift;
    if (keyCode != 27 || cmdMenu.empty())
        return;
    const int last = int(cmdMenu.size()) - 1;
    cmdMenu.back().SetFocus();
    cmdMenu_Click(last);
}

bool FrmSetup::OpenFor(MasterOpener& opener, const Request& request)
{
    Tag = request.masterType;
    if (!request.create) {
        InitSelect(request.title, {}, request.menuId);
        if (sPermission == QStringLiteral("NNNNN"))
            return false;
    } else {
        settleRights(request.menuId, false);
        // Only a user who may save the master gets its entry form.
        if (!Permits(Right::Save)) {
            m_app.ui.Message(QStringLiteral("No Permission."), Ui::Icon::Critical);
            return false;
        }
        setCaption(request.title);
    }
    m_opener = &opener;
    FromOtherForm = true;
    if (request.create) {
        try {
            // The entry forms of the masters a voucher window asks for know whom they serve.
            if (Tag == u"LedgerAccounts")
                routine(Routines.Account_Init, QStringLiteral("Create"), true, request.accountType);
            else
                createNew();
        } catch (const RoutineMissing&) {
            m_app.ui.Message(QStringLiteral("Not available yet."), Ui::Icon::Information, Caption());
            m_opener = nullptr;
            FromOtherForm = false;
            return false;
        } catch (const DbError& e) {
            m_app.ui.Message(e.code() + e.text());
            m_opener = nullptr;
            FromOtherForm = false;
            return false;
        }
        RecordOrigin = Origin::Return;
    }
    emit changed();
    return true;
}
