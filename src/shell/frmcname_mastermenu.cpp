// The master menu of the company window (Create, Create Multiple, Display, Exit) and the
// master lists its Display shows in the selection frame, whose rows open the masters window.
#include "shell/frmcname.h"

#include "common/ClassPop.h"
#include "common/NumberFormat.h"
#include "core/App.h"
#include "core/UserRights.h"
#include "shell/CommandTarget.h"

#include <stdexcept>

namespace {

const QString kMastersWindow = QStringLiteral("FrmSetup");
constexpr qint32 kAccounts = 108;
constexpr qint32 kStockItems = 110;
constexpr int kCreate = 0;
constexpr int kCreateMultiple = 1;
constexpr int kDisplay = 2;
constexpr int kExit = 3;

// What a master of the master menu lists, and how the masters window opens its records and
// a new one.
enum class MasterList { Accounts, AccountGroups, Items, Reference, UnitConversions };

struct MasterPage {
    qint32 id;
    MasterList list;
    QString kind;      // the Reference kind
    QString caption;   // the masters window's caption; "{StockGroup2Term}" and the like stand for the company's words
    QString setupTag;  // the masters window's Tag
};

const QList<MasterPage>& masterPages()
{
    static const QList<MasterPage> pages = {
        {kAccounts, MasterList::Accounts, {}, {}, QStringLiteral("LedgerAccounts")},
        {109, MasterList::AccountGroups, {}, {}, QStringLiteral("AccountsGroup")},
        {kStockItems, MasterList::Items, {}, {}, QStringLiteral("StockItems")},
        {68, MasterList::Reference, QStringLiteral("HSN"), QStringLiteral("HSN/ SAC"), QStringLiteral("Reference")},
        {122, MasterList::Reference, QStringLiteral("GSTRATE"), QStringLiteral("GST Rate Config"), QStringLiteral("Reference")},
        {123, MasterList::Reference, QStringLiteral("TPT"), QStringLiteral("Transporter"), QStringLiteral("Reference")},
        {125, MasterList::Reference, QStringLiteral("Unit"), QStringLiteral("Unit"), QStringLiteral("Reference")},
        {126, MasterList::UnitConversions, {}, QStringLiteral("Unit Conversion"), QStringLiteral("UnitConversion")},
        {128, MasterList::Reference, QStringLiteral("Stock Groups"), QStringLiteral("Stock Groups"), QStringLiteral("Reference")},
        {129, MasterList::Reference, QStringLiteral("Stock Category"), QStringLiteral("Stock Category"),
         QStringLiteral("Reference")},
        {2206, MasterList::Reference, QStringLiteral("StockGroup-2"), QStringLiteral("{StockGroup2Term}"),
         QStringLiteral("Reference")},
        {2207, MasterList::Reference, QStringLiteral("StockGroup-3"), QStringLiteral("{StockGroup3Term}"),
         QStringLiteral("Reference")},
    };
    return pages;
}

// The master of a Tag holding exactly one of the master menu ids; nullptr for any other text.
const MasterPage* masterPageOf(const QString& tag)
{
    double id = 0;
    try {
        id = Modulemetro::Val(tag);
    } catch (const std::invalid_argument&) {
        return nullptr;
    }
    for (const MasterPage& p : masterPages())
        if (double(p.id) == id)
            return &p;
    return nullptr;
}

QString captionOf(const MasterPage& page, const Session& s)
{
    return QString(page.caption)
        .replace(QStringLiteral("{StockGroup2Term}"), s.StockGroup2Term)
        .replace(QStringLiteral("{StockGroup3Term}"), s.StockGroup3Term);
}

// Runs a step of the master menu's set-up; a failing step is passed over.
template <typename Step> void skipFailure(Step&& step)
{
    try {
        step();
    } catch (const DbError&) {
    } catch (const std::exception&) {
    }
}

} // namespace

void frmcname::InitMMenu(qint32 lMID, const QString& sTitle)
{
    FrameMMenu.Tag = QString::number(lMID);
    FrameMMenu.Caption = sTitle;
    // In the main menu's place and in its colours.
    FrameMMenu.BackColor = WindowBackColor;
    FrameMMenu.ForeColor = m_frameMenu.ForeColor;
    // Centred over the main menu, at its top.
    FrameMMenu.Left = m_frameMenu.Left + (m_frameMenu.Width - FrameMMenu.Width) / 2;
    FrameMMenu.Top = m_frameMenu.Top;
    FrameMMenu.Visible = true;
    setFocusedControl(cmdMMenuControl(kCreate));
    m_frameMenu.Visible = false;
    m_frameMenu.Enabled = false;

    Control& create = cmdMMenu[kCreate];
    Control& multiple = cmdMMenu[kCreateMultiple];
    Control& display = cmdMMenu[kDisplay];
    Control& exit = cmdMMenu[kExit];
    cmdMMenuCaption[kCreate] = QStringLiteral("&Create");
    cmdMMenuCaption[kDisplay] = QStringLiteral("&Display");
    if (lMID == kStockItems) {
        cmdMMenuCaption[kCreateMultiple] = QStringLiteral("Create &Multiple");
        display.Left = multiple.Left;
        display.Top = multiple.Top + multiple.Height + 150;
        exit.Left = display.Left;
        exit.Top = display.Top + display.Height + 250;
        bool mayCreate = false;
        skipFailure([&] { mayCreate = Modulemetro::ChkUserRight(m_app, kStockItems, QStringLiteral("is_Save")); });
        if (!mayCreate) {
            create.Enabled = false;
            multiple.Enabled = false;
        } else {
            // Several items at once need the company's own item layout; when it cannot be read
            // the button stays offered.
            multiple.Enabled = true;
            skipFailure([&] {
                multiple.Enabled = m_app.session.CompanyConnection
                                       .scalar(QStringLiteral("SELECT COUNT(*) FROM AddFields WHERE DefCode = ?"), {-6})
                                       .toInt()
                    > 0;
            });
            create.Enabled = true;
        }
    } else {
        multiple.Enabled = false;
        bool mayCreate = false;
        skipFailure([&] { mayCreate = Modulemetro::ChkUserRight(m_app, lMID, QStringLiteral("is_Save")); });
        create.Enabled = mayCreate;
        // Display takes the place of Create Multiple, in front of it.
        display.Left = multiple.Left;
        display.Top = multiple.Top;
        display.ZOrder();
        exit.Left = display.Left;
        exit.Top = display.Top + display.Height + 250;
    }
    // The keyboard stays on the menu: on Display when Create may not be used.
    if (!create.Enabled)
        setFocusedControl(cmdMMenuControl(kDisplay));
    emit changed();
}

void frmcname::paintMasterMenuButtons()
{
    const QColor mask = m_app.session.CompanyWindow.menuMaskColor;
    const std::array<QColor, 4> before = cmdMMenuBackColor;
    for (size_t i = 0; i < cmdMMenu.size(); ++i)
        cmdMMenuBackColor[i] = cmdMMenu[i].HasFocus() ? QColor(Qt::white) : mask;
    if (cmdMMenuBackColor != before)
        emit changed();
}

void frmcname::cmdMMenu_Click(int index)
{
    const MasterPage* page = masterPageOf(FrameMMenu.Tag);
    switch (index) {
    case kExit: {
        m_frameMenu.Enabled = true;
        m_frameMenu.Visible = true;
        setFocusedControl(cmdMenuControl(menuButtonLastUsed()));
        FrameMMenu.Visible = false;
        FrameMMenu.Tag.clear();
        TxtLAcctSel.Tag.clear();
        break;
    }
    case kDisplay:
        // The list's help is that of the main-menu entry that opened the master menu.
        if (page)
            FillMasterList(FrameMMenu.Caption, qint16(cmdMenu.value(menuButtonLastUsed()).HelpContextID));
        break;
    case kCreateMultiple:
        if (page && page->id == kStockItems && cmdMMenu[kCreateMultiple].Enabled)
            openMastersWindow(page->setupTag, QStringLiteral("Stock Items"), QStringLiteral("Item_Multi_init"), {false});
        break;
    case kCreate: {
        if (!page || !cmdMMenu[kCreate].Enabled)
            break;
        const QString caption = captionOf(*page, m_app.session);
        switch (page->list) {
        case MasterList::Accounts:
            openMastersWindow(page->setupTag, {}, QStringLiteral("Account_Init"),
                              {QStringLiteral("Create"), false, QVariant(), QVariant(), 0});
            break;
        case MasterList::AccountGroups:
            openMastersWindow(page->setupTag, {}, QStringLiteral("AcctGroup_Init"), {QStringLiteral("Create")});
            break;
        case MasterList::Items:
            openMastersWindow(page->setupTag, {}, QStringLiteral("Item_Init"), {QStringLiteral("Create"), false});
            break;
        case MasterList::UnitConversions:
            openMastersWindow(page->setupTag, caption, QStringLiteral("UnitConversion_Init"), {QStringLiteral("Create")});
            break;
        case MasterList::Reference:
            if (page->kind == u"GSTRATE")
                openMastersWindow(page->setupTag, caption, QStringLiteral("Ref_InitGSTRATE"),
                                  {QStringLiteral("Create"), page->kind, 0, false});
            else
                openMastersWindow(page->setupTag, caption, QStringLiteral("Ref_Init"), {QStringLiteral("Create"), page->kind});
            break;
        }
        break;
    }
    default:
        break;
    }
    emit changed();
}

void frmcname::FillMasterList(const QString& title, qint16 helpId)
{
    const Session& s = m_app.session;
    skipFailure([&] { layOutSelectionFrame(title); });
    m_frameSelAcct.Visible = true;
    TxtLAcctSelHelpContextID = helpId;
    m_frameSelAcct.Tag = FrameMMenu.Tag;
    TxtLAcctSel.Tag = QStringLiteral("SETUP");
    setFocusedControl(TxtLAcctSel.Name());
    FrameMMenu.Visible = false;

    LstSummery.Visible = true;
    lstSummery2.Visible = false;
    SelIGCType = 0;
    LstDetail.Visible = false;
    LstSummery.Tag.clear();
    LstSummeryHelpContextID = helpId;
    LstSummery.Clear();

    ClassPop pop(m_app);
    const MasterPage* page = masterPageOf(FrameMMenu.Tag);
    if (page) {
        switch (page->list) {
        case MasterList::Accounts:
        {
            skipFailure([&] { pop.PopAllAccountsButNot(LstSummery, {0}, 0); });
            LstSummery.AddItem(QStringLiteral(" GROUP wise>>"), 0);
            bool agents = true;  // offered all the same when the agents cannot be looked for
            skipFailure([&] {
                agents = s.CompanyConnection.exists(QStringLiteral("SELECT Acct_Code FROM Accounts WHERE GrCode = ?"), {44});
            });
            if (agents)
                LstSummery.AddItem(QStringLiteral("AGENT wise>>"), 1);
            break;
        }
        case MasterList::AccountGroups:
            skipFailure([&] { pop.PopGroups(LstSummery, 0); });
            break;
        case MasterList::Items:
            // With too many items to list, items are found through the search box.
            if (!s.LargeItemSearch)
                skipFailure([&] { pop.PopItems(LstSummery, 0, s.PopItemsByCode, 0, 0, QString()); });
            if (s.UseStockCategory)
                LstSummery.AddItem(QStringLiteral(" CATEGORY wise>>"), 0);
            if (s.UseStockGroups)
                LstSummery.AddItem(QStringLiteral(" GROUP wise>>"), 0);
            break;
        case MasterList::Reference:
            skipFailure([&] { pop.PopReference(LstSummery, page->kind, 0, false); });
            break;
        case MasterList::UnitConversions:
            skipFailure([&] { pop.PopUnitConversion(LstSummery); });
            break;
        }
    }
    if (LstSummery.ListCount() > 0)
        LstSummery.AddItem(QStringLiteral(" All"), 0);
    emit changed();
}

void frmcname::OpenSelectedMaster(const QString& stRef, qint32 lItemID)
{
    const MasterPage* page = masterPageOf(FrameMMenu.Tag);
    if (!page)
        return;
    const QString picked = stRef.trimmed();
    const QString level = LstSummery.Tag;
    const auto secondLevel = [this, &picked](const QString& caption, const std::function<void(ClassPop&)>& fill) {
        lblLedCap.Caption = caption;
        ClassPop pop(m_app);
        fill(pop);
        LstSummery.Tag = picked;
        TxtLAcctSel.Text.clear();
        setFocusedControl(TxtLAcctSel.Name());
        emit changed();
    };
    const QString groupWise = QStringLiteral("GROUP wise>>");
    switch (page->list) {
    case MasterList::Accounts:
        if (picked == groupWise) {
            secondLevel(QStringLiteral("Account's Groups"), [this](ClassPop& pop) { pop.PopGroups(LstSummery, 0); });
        } else if (picked == u"AGENT wise>>") {
            secondLevel(QStringLiteral("AGENTS"), [this](ClassPop& pop) { pop.PopAgents(LstSummery); });
        } else {
            const bool agent = level == u"AGENT wise>>";
            const bool group = !agent && level == groupWise;
            openMastersWindow(page->setupTag, {}, QStringLiteral("Account_Disp"), {lItemID, stRef, false, group, agent});
        }
        break;
    case MasterList::AccountGroups:
        openMastersWindow(page->setupTag, {}, QStringLiteral("AcctGroup_Display"), {lItemID, stRef, false});
        break;
    case MasterList::Items:
        if (picked == groupWise || picked == u"CATEGORY wise>>") {
            const QString kind = picked == groupWise ? QStringLiteral("Stock Groups") : QStringLiteral("Stock Category");
            secondLevel(kind, [this, kind](ClassPop& pop) { pop.PopReference(LstSummery, kind, 0, false); });
        } else {
            const int grpCat = level == groupWise ? 1 : level == u"CATEGORY wise>>" ? 2 : 0;
            openMastersWindow(page->setupTag, {}, QStringLiteral("Item_Display"), {lItemID, stRef, false, grpCat});
        }
        break;
    case MasterList::Reference:
        openMastersWindow(page->setupTag, captionOf(*page, m_app.session), QStringLiteral("Ref_Display"),
                          {lItemID, stRef, page->kind, false});
        break;
    case MasterList::UnitConversions:
        openMastersWindow(page->setupTag, captionOf(*page, m_app.session), QStringLiteral("UnitConversion_Display"),
                          {lItemID, stRef, false});
        break;
    }
}

bool frmcname::openMastersWindow(const QString& tag, const QString& caption, const QString& call, const QVariantList& args)
{
    FormModel* window = m_app.forms.isRegistered(kMastersWindow) ? m_app.forms.load(kMastersWindow) : nullptr;
    auto* target = dynamic_cast<CommandTarget*>(window);
    if (!target) {
        tellNotAvailable(QStringLiteral("The masters window"));
        return false;
    }
    window->Tag = tag;
    if (!caption.isEmpty())
        window->setCaption(caption);
    try {
        target->runCommand(call, args);
    } catch (const DbError& e) {
        m_app.ui.Message(e.message());
        return false;
    }
    // Opened for this window: Escape there comes back here instead of to its own pop-up.
    target->setControlValue(QStringLiteral("Cmd(0)"), QStringLiteral("Tag"), QStringLiteral("Return"));
    m_app.forms.show(kMastersWindow, true);
    return true;
}
