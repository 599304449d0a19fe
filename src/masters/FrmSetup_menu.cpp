// A click on a button of the action menu: the entry form of a new record, the pop-up, an
// option page, a further menu, a master layout page, or the way out.
#include "masters/FrmSetup.h"

#include "core/App.h"
#include "core/Connections.h"

namespace {

bool holds(const QString& text, const char* part)
{
    return text.contains(QLatin1String(part), Qt::CaseInsensitive);
}

} // namespace

void FrmSetup::cmdMenu_Click(int index)
{
    if (index < 0 || index >= int(cmdMenu.size()))
        return;
    guarded([&] {
        PopListsSetup = false;
        if (index == int(cmdMenu.size()) - 1) {
            exitMenu();
            return;
        }
        LastAction = index;
        PopSubList = SubList::None;
        // A copy: the menus it opens replace the buttons.
        const ActionButton button = cmdMenu[size_t(index)];
        const QString caption = Caption();
        if (holds(caption, "Additional Info. Value")) {
            Page = PageKind::AdditionalInfo;
            AdditionalInfoValueInit(button.Caption, qint16(index));
            return;
        }
        if (holds(caption, "Additional Info")) {
            Page = PageKind::AdditionalInfo;
            AdditionalInfoInit(button.Caption, qint16(index));
            return;
        }
        if (index > 5) {
            if (button.Code == -513 && holds(caption, "Configure"))
                ReturnToMenu(button.Caption, QString::number(button.Code));
            else if (button.Code == -6 && holds(caption, "Configure"))
                openLayoutPage(-6);
            else if (button.Code == -34)
                openLayoutPage(-34);
            return;
        }
        switch (index) {
        case 0:
            for (FieldBox& f : TxtSet)
                f.Locked = false;
            cmd(0).Set(Command::Save);
            if (!Permits(Right::Save)) {
                m_app.ui.Message(QStringLiteral("No Permission."), Ui::Icon::Critical);
                return;
            }
            if (Tag == u"Configure") {
                if (RefKind == u"-513") {
                    Mode = PageMode::Create;
                    routine(Routines.Ref_Init, QStringLiteral("Create"), RefKind);
                } else {
                    Page = PageKind::Options;
                    ConFigure(qint16(0), button.Caption);
                }
            } else {
                createNew();
            }
            break;
        case 1:
            if (!Permits(Right::View)) {
                m_app.ui.Message(QStringLiteral("No Permission to View."), Ui::Icon::Critical);
                return;
            }
            if (holds(caption, "Configure")) {
                Page = PageKind::Options;
                ConFigure(qint16(0), button.Caption);
            } else if (holds(Tag, "ChequeMargin")) {
                Cheque_Display(0, QStringLiteral("All"));
            } else if (holds(Tag, "Reference")) {
                InitSelPop(QStringLiteral("Display ") + RefKind, true);
            } else {
                InitSelPop(QStringLiteral("Display ") + caption, true);
            }
            break;
        case 2:
        case 3:
            if (!Permits(Right::Update)) {
                m_app.ui.Message(QStringLiteral("No Permission to Modify."), Ui::Icon::Critical);
                return;
            }
            Page = PageKind::Options;
            ConFigure(qint16(0), button.Caption);
            break;
        default:
            ReturnToMenu(button.Caption);
            break;
        }
    });
}

void FrmSetup::createNew()
{
    Mode = PageMode::Create;
    Page = PageKind::Master;
    const QString create = QStringLiteral("Create");
    const MasterRoutines& r = Routines;
    if (Tag == u"LedgerAccounts") {
        routine(r.Account_Init, create, FromOtherForm, 0);
    } else if (Tag == u"AddressBook") {
        routine(r.AddBook_Display, 0, QString(), QDate(), QDate());
        RecordOrigin = Origin::Pop;
    } else if (Tag == u"AccountsGroup") {
        AcctGroup_Init(create);
    } else if (Tag == u"StockItemsMSz") {
        routine(r.ItemArticle_Init, create, FromOtherForm);
    } else if (Tag == u"StockItems") {
        // The configured layout when the company has one, else the standard one.
        if (!r.Item_InitCustom || !r.Item_InitCustom(create, FromOtherForm))
            routine(r.Item_Init, create, FromOtherForm);
    } else if (Tag == u"Reference") {
        if (RefKind == u"GSTRATE")
            routine(r.Ref_InitGSTRATE, create, RefKind, 0, false);
        else if (RefKind == u"EMAIL")
            routine(r.Ref_InitEmail, create, RefKind, 0, false);
        else
            routine(r.Ref_Init, create, RefKind);
    } else if (Tag == u"UnitConversion") {
        UnitConversion_Init(create);
    } else if (Tag == u"Tariff") {
        Tariff_Init(create);
    } else if (Tag == u"STForm") {
        STForm_Init(create);
    } else if (Tag == u"Narration") {
        Narration_Init(create);
    } else if (Tag == u"ConfigBillSundry") {
        routine(r.BillSundryConfig_Init, create);
    } else if (Tag == u"BillSundry") {
        routine(r.BillSundry_Init, create, FromOtherForm);
    } else if (Tag == u"ChequeMargin") {
        Cheque_Init(create);
    } else if (Tag == u"BOM") {
        routine(r.BOM_Init, create);
    } else if (Tag == u"COUPONS") {
        routine(r.Coupons_Init, create);
    }
}

void FrmSetup::openLayoutPage(qint16 layoutCode)
{
    // The layouts shape every configured form of the company: the super user's alone,
    // whatever button reached here.
    QString ownPassword;
    if (!Modulemetro::IsSuperAdmin(m_app.session, m_app.session.CurrentUserName, ownPassword)) {
        m_app.ui.Message(QStringLiteral("Permission Denied!"), Ui::Icon::Critical, QStringLiteral("Permission"));
        return;
    }
    InitListFrame(Caption(), false, QString());
    lblListCap.Caption.clear();
    setCaption(layoutCode == -6 ? QStringLiteral("Configure Item Master") : QStringLiteral("Configure Account Master"));
    FrameField.Move(0, 0, FrameList.Width / 2, FrameList.Height);
    MSFField.Move(100, 100, int(FrameField.Width * 0.8), int(FrameField.Height * 0.8));
    lstcaption.Move(FrameField.Width - 2200, MSFField.Top, 2200, int(MSFField.Height * 0.7));
    for (CommandButton& b : cmdField)
        b.Top = FrameField.Height - 2 * cmdField[0].Height;
    FrameField.Visible = true;
    MSFList.Visible = false;
    MasterItemConfig(layoutCode, MSFField.grid);
    FrameBtn.Visible = false;
    cmdField[1].Set(Command::Exit, QStringLiteral("Exit"));
    cmdField[0].Enabled = false;
}

void FrmSetup::exitMenu()
{
    if (holds(Caption(), "Terminals") || holds(Caption(), "Additional info")) {
        ReturnToMenu(QStringLiteral("Configure"));
        const int last = LastAction;
        focusMenuButton([&](const ActionButton& b) { return b.Name() == cmdMenuName(last); });
        return;
    }
    CloseWindow();
}

void FrmSetup::focusMenuButton(const std::function<bool(const ActionButton&)>& which, bool includeLast)
{
    const size_t end = includeLast ? cmdMenu.size() : cmdMenu.size() - 1;
    for (size_t i = 0; i < end && i < cmdMenu.size(); ++i) {
        if (which(cmdMenu[i])) {
            cmdMenu[i].SetFocus();
            return;
        }
    }
}
