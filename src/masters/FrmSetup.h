#pragma once

#include "core/MastersWindow.h"
#include "masters/ActionButton.h"
#include "masters/CheckField.h"
#include "masters/CommandButton.h"
#include "masters/FieldBox.h"
#include "masters/GridBox.h"
#include "masters/MasterRoutines.h"
#include "masters/SubFrameButton.h"
#include "platform/CheckBox.h"
#include "platform/Currency.h"
#include "platform/FormModel.h"
#include "platform/Frame.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/TextBox.h"
#include "platform/Ui.h"

#include <QImage>
#include <QList>
#include <QString>

#include <array>
#include <deque>
#include <functional>
#include <optional>

struct App;
class Db;
class MasterOpener;

// The masters window: the one window in which every master is chosen, created, shown, saved
// and deleted. This is its shell: opening it for a master type with the action menu under the
// user's rights, the record-selection pop-up with its find box, the command buttons, the
// sub-frame buttons and the window's keys. What each master's page shows and saves is the
// master's own (MasterRoutines); the shell decides which routine runs, with what, and where
// the window goes afterwards.
//
// The window moves between four views: the action menu (FrameSelect), the record-selection
// pop-up (FramePop), the list of all records (FrameList) and a master's page (Frame1). Which
// one shows, what the pop-up and the list hold, and whether a page creates, edits or only
// shows a record are fields of their own here; the captions the user reads are only shown.
//
// Rights: the menu id of the master governs the whole opening, and the user holds a right
// only where his rights row says so: without a menu id or a rights row he holds none. Every
// save and delete checks its right here, at the moment it runs.
//
// Split by concern: FrmSetup.cpp (the window and its events), _select (opening for a master,
// the action menu), _menu (the action menu's clicks), _popup (filling the pop-up), _pick
// (picking and deleting in it), _find (its find box), _buttons (the command buttons), _export
// (list export and preview), _bssets (bill-sundry sets and the BoM item update), _subframes
// (the sub-frame buttons), _keys (PressKey), _rights (the rights of the opening).
class FrmSetup : public FormModel, public MastersWindow {
    Q_OBJECT

public:
    // The rights, in the order of the letters of sPermission.
    enum class Right { Save = 0, Update = 1, Delete = 2, View = 3, Print = 4 };
    // Which records a pick in the pop-up opens: the record itself, or a list of the chosen
    // group's, agent's or category's records.
    enum class SubList { None, Group, Agent, Category };
    // What the page shows.
    enum class PageMode { None, Create, Edit };
    enum class PageKind { Master, Pop, Options, Printing, AdditionalInfo };
    // Where the record on the page came from, and so where its Save and Escape go back to.
    enum class Origin { Pop, List, Return };

    explicit FrmSetup(App& app);
    ~FrmSetup() override;

    App& app() const { return m_app; }

    // --- The opening --------------------------------------------------------------------------
    QString RefKind;
    qint32 MenuID = 0;
    QString sPermission;  // five letters Y or N: save, update, delete, view, print
    bool FromOtherForm = false;
    bool AcctLoginOn = false;
    QList<qint16> FieldOrder{0};
    // The window's place and size, in twips.
    int Left = 0;
    int Top = 0;
    int Width = 2665;
    int Height = 3095;
    QColor BackColor{255, 255, 192};

    MasterRoutines Routines;

    // --- The view state -------------------------------------------------------------------------
    SubList PopSubList = SubList::None;
    bool PopListsSetup = false;        // the pop-up holds the master set-up commands
    int LastAction = -1;               // the action-menu button that opened the pop-up
    PageMode Mode = PageMode::None;
    PageKind Page = PageKind::Master;
    Origin RecordOrigin = Origin::Pop;
    bool ListOfAll = false;            // the list view lists every record
    QString UpcomingList;              // "Upcoming Birthdays" or "Upcoming Anniversaries" while listed

    // --- Action menu --------------------------------------------------------------------------------
    Frame FrameSelect{QStringLiteral("FrameSelect"), this};
    std::deque<ActionButton> cmdMenu;
    static QString cmdMenuName(int index) { return QStringLiteral("cmdMenu(%1)").arg(index); }

    // --- Record-selection pop-up ------------------------------------------------------------------
    Frame FramePop{QStringLiteral("FramePop"), this};
    Label lblPopCap{QStringLiteral("lblPopCap"), this};
    TextBox TxtFind{QStringLiteral("TxtFind"), this};
    ListBox LstPop{QStringLiteral("LstPop"), this};

    // --- List of all records -----------------------------------------------------------------------
    Frame FrameList{QStringLiteral("FrameList(0)"), this};
    GridBox MSFList{QStringLiteral("MSFList(0)"), this};
    Label lblListCap{QStringLiteral("lblListCap(0)"), this};
    // The list of all records is on show: its frame, with the grid in it.
    bool ListShown() const { return FrameList.Visible && MSFList.Visible; }

    // --- A master's page ------------------------------------------------------------------------------
    Frame Frame1{QStringLiteral("Frame1(0)"), this};
    std::deque<FieldBox> TxtSet;
    std::deque<Label> Lbl;
    std::deque<SubFrameButton> CmdF;
    Frame FrameBtn{QStringLiteral("FrameBtn"), this};
    std::deque<CommandButton> Cmd;
    std::deque<ListBox> Lst;
    ListBox LstSorted{QStringLiteral("LstSorted"), this};
    // The key of the record on the page (an account's Acct_Code, an item's ItemID, a coupon's
    // CID, a bill of material's BoMID ...); 0 for a new one.
    qint32 RecordKey = 0;
    int GstinFieldIndex = -1;
    // The item layout (stock item pages): field positions, the Items column and the formula
    // of each field.
    int UnitFieldIndex = 0;
    int ItemTypeFieldIndex = 0;
    QStringList FieldLinks;
    QStringList FieldCaptions;
    bool AutoCodeOn = false;
    QString AutoCodeFormula;

    // Sub-frames of a page.
    Frame FrameS{QStringLiteral("FrameS(0)"), this};
    std::deque<FieldBox> TxtSub;
    Control CmdFS{QStringLiteral("CmdFS(0)"), this};
    Frame FramePic{QStringLiteral("FramePic"), this};
    Label lblWebCam{QStringLiteral("lblWebCam"), this};
    QImage picItem;
    Frame FrameFileDoc{QStringLiteral("FrameFileDoc"), this};
    Control FileDoc{QStringLiteral("FileDoc"), this};
    QString FileDocPath;
    QString FileDocPattern;
    Frame FrameMSF{QStringLiteral("FrameMSF(0)"), this};
    std::array<GridBox, 5> CMSF{GridBox(QStringLiteral("CMSF(0)"), this), GridBox(QStringLiteral("CMSF(1)"), this),
                                GridBox(QStringLiteral("CMSF(2)"), this), GridBox(QStringLiteral("CMSF(3)"), this),
                                GridBox(QStringLiteral("CMSF(4)"), this)};
    std::array<Label, 2> lblQty{Label(QStringLiteral("lblQty(0)"), this), Label(QStringLiteral("lblQty(1)"), this)};
    std::array<Label, 2> LabelMSF{Label(QStringLiteral("LabelMSF(0)"), this),
                                  Label(QStringLiteral("LabelMSF(1)"), this)};
    std::array<CheckBox, 3> chkInterest{CheckBox(QStringLiteral("chkInterest(0)"), this),
                                        CheckBox(QStringLiteral("chkInterest(1)"), this),
                                        CheckBox(QStringLiteral("chkInterest(2)"), this)};
    TextBox txtEditI{QStringLiteral("txtEditI"), this};
    std::deque<ListBox> lstMSF;
    Frame FrameTPT{QStringLiteral("FrameTPT"), this};
    Frame FrameAdv{QStringLiteral("FrameAdv"), this};
    Frame FrameAdvPic1{QStringLiteral("FrameAdvPic1"), this};
    Frame FrameAdvPic2{QStringLiteral("FrameAdvPic2"), this};
    std::deque<Control> cmdAdv;
    std::deque<FieldBox> TxtAdv;
    Frame FrameLogin{QStringLiteral("FrameLogin"), this};
    Control CmbLogin{QStringLiteral("CmbLogin"), this};
    std::deque<FieldBox> txtLogin;
    Frame FrameGST{QStringLiteral("FrameGST"), this};
    std::deque<ListBox> lstGST;

    // The master layout page.
    Frame FrameField{QStringLiteral("FrameField"), this};
    GridBox MSFField{QStringLiteral("MSFField"), this};
    ListBox lstcaption{QStringLiteral("lstcaption"), this};
    std::array<CommandButton, 2> cmdField{CommandButton(QStringLiteral("cmdField(0)"), this),
                                          CommandButton(QStringLiteral("cmdField(1)"), this)};

    // The address book's page, and the key of the member on it (0 for a new one).
    qint32 MemberKey = 0;
    std::deque<FieldBox> TxtSet2;
    std::deque<Label> Lbl2;
    Frame FramePeriod{QStringLiteral("FramePeriod"), this};
    std::array<TextBox, 2> TxtDate{TextBox(QStringLiteral("TxtDate(0)"), this),
                                   TextBox(QStringLiteral("TxtDate(1)"), this)};
    std::array<CheckBox, 3> OptPeriod{CheckBox(QStringLiteral("OptPeriod(0)"), this),
                                      CheckBox(QStringLiteral("OptPeriod(1)"), this),
                                      CheckBox(QStringLiteral("OptPeriod(2)"), this)};

    // The web camera of the item page.
    qint64 CapWnd = 0;
    bool CameraStopped = true;
    bool Timer1Enabled = false;
    int Timer1Interval = 0;

    // Array elements, made as the pages need them; their names are those of the control
    // arrays ("TxtSet(3)").
    FieldBox& txtSet(int index);
    Label& lbl(int index);
    CommandButton& cmd(int index);
    SubFrameButton& cmdF(int index);
    FieldBox& txtSet2(int index);
    FieldBox& txtSub(int index);
    ListBox& lst(int index);
    // Unloads the command buttons above `keep`.
    void UnloadCmdAbove(int keep);

    // --- The window (FrmSetup.cpp) -----------------------------------------------------------
    void Form_Load() override;
    void Form_Activate() override;
    bool Form_QueryUnload() override;
    // Closes the window, as its close box does.
    void CloseWindow();
    void HideAllFrames();
    void Timer1_Timer();

    // --- Opening for a master and the action menu (FrmSetup_select.cpp) -------------------------
    void InitSelect(const QString& title, const QString& refKind, qint32 menuId);
    // The way the window's own pages go back to a menu: the opening's menu id stays.
    void ReturnToMenu(const QString& title, const QString& refKind = {});
    void InitMasterSetup();
    // The rights of an opening that starts on a page or list of its own rather than on the
    // action menu: read for the menu id of the entry that opens it.
    void SetMenuID(qint32 menuId);
    // The "Display in Book" setting of one additional field or column.
    void InitDspInBook(const QString& caption, qint32 fieldCode);
    void cmdMenu_GotFocus(int index);
    void cmdMenu_LostFocus(int index);
    void cmdMenu_KeyDown(int index, int keyCode, int shift);
    bool OpenFor(MasterOpener& opener, const Request& request) override;
    MasterOpener* Opener() const { return m_opener; }
    // The set kind of the bill-sundry-set masters (BSSet CodeNo), as InitSelect stored it.
    qint64 ConfigSetKind() const { return CMSF[0].grid.ColData(0); }

    // --- Action-menu clicks (FrmSetup_menu.cpp) ----------------------------------------------------
    void cmdMenu_Click(int index);

    // --- The pop-up (FrmSetup_popup.cpp, _pick.cpp, _find.cpp) -------------------------------------
    void InitSelPop(const QString& sStrID, bool bRefresh);
    static qint32 MakeFieldCode(qint32 defCode, qint32 number, const QString& kind);
    void LstPop_DblClick();
    // A row of the list of all records opened on the page.
    void MSFList_DblClick(int index);
    void LstPop_KeyDown(int keyCode, int shift);
    void TxtFind_GotFocus();
    void TxtFind_KeyDown(int& keyCode, int shift);
    void TxtFind_KeyUp(int keyCode, int shift);

    // --- Command buttons (FrmSetup_buttons.cpp, _export.cpp, _bssets.cpp) ---------------------------
    void Cmd_Click(int index);
    void Cmd_KeyDown(int index, int keyCode, int shift);
    void Cmd_GotFocus(int index);

    // --- Sub-frame buttons (FrmSetup_subframes.cpp) ---------------------------------------------
    void CmdF_Click(int index);
    void CmdF_KeyDown(int index, int keyCode, int shift);
    void CmdF_GotFocus(int index);
    void CmdFS_GotFocus(int index);

    // --- Keys (FrmSetup_keys.cpp) -----------------------------------------------------------------
    void PressKey(int keyCode, int shift, const QString& text = {});

    // --- Rights (FrmSetup_rights.cpp) ---------------------------------------------------------------
    // True when the opening's rights hold `right`; nothing when there is no menu id.
    bool Permits(Right right) const;
    // The right checked now, on the opening's menu id; false after telling the user `refusal`.
    bool CheckRight(Right right, const QString& refusal, const QString& title = {});

    // --- The shell's own parts, drawn here by the window that hosts it ------------------------
    // The main window's inside, in twips, which the pop-up is sized and centred on.
    struct MainArea {
        int width = 15360;
        int height = 11520;
        int menuLeft = 1980;  // where the action menu stands: beside the side panel,
        int menuTop = 990;    // under the banner
    };
    virtual MainArea MainWindowArea() const { return {}; }
    // The company window turns white while the masters window is loaded, and back after.
    virtual void PaintCompanyWindow(bool forMasters) { (void)forMasters; }
    // Runs a main-menu command (the master set-up list).
    virtual void RunMenuCommand(const QString& command) { (void)command; }

    // --- Field form engine (FrmSetup_field*.cpp, FrmSetup_barcode.cpp) ----------------------------
    // A master page's fields: Lbl(i) captions, TxtSet(i) entry fields, Lst(k) look-up lists
    // (Lbl(i).Tag names k, Lst(k).Tag names i, each entry's key in ItemData), Chk(i) check
    // boxes. Events come from the view in the order the user makes them; everything that
    // follows from them (which field has the focus, which list is open, what a pick writes)
    // is decided here.
    std::deque<CheckField> Chk;
    CheckField& chk(int index);
    std::deque<FieldBox> TxtGST;
    std::deque<Label> LblGST;
    // The captions of the additional-information frame's fields (TxtSub).
    std::deque<Label> LblS;
    // The key the last KeyDown of a field acted on (13 for Enter), read by its KeyPress.
    int iKeyDownCode = 0;
    int iOpeningBaseField = 0;
    int iPackingField = 0;
    int iBarcodeField = 0;
    int iMaxAddFields = 0;
    bool bArticleField = false;
    int iAfterPINField = 0;
    int dBasicFrameHeight = 0;
    int dFullFrameHeight = 0;
    // Automatic barcodes of stock items (option 86); AutoCodeOn and AutoCodeFormula above
    // hold whether they are on and the formula.
    int iBarcodeLen = 0;
    qint32 lBarcodeStart = 0;
    QString sBarcodePrefix;
    QString sBarcodeSuffix;
    bool bOutwardWithoutBCN = false;

    void TxtSet_KeyDown(int index, int& keyCode, int shift);
    void TxtSet_KeyPress(int index, int& keyAscii);
    void TxtSet_KeyUp(int index, int keyCode, int shift);
    void TxtSet_GotFocus(int index);
    void TxtSet_LostFocus(int index);
    void TxtSet_Change(int index);
    void TxtSet_DblClick(int index);
    // Moves to the next (or previous) field that takes input, else to the page's buttons;
    // going back through an ordered form may lower `index`.
    void FocusNextField(int& index, bool back);
    // The work of Enter in a field; true when it has dealt with the Enter.
    bool ProcessFieldEntry(int index);
    void Lst_DblClick(int& index);
    void Lst_KeyDown(int index, int& keyCode, int shift);
    void LstSorted_DblClick();
    void TxtSub_GotFocus(int index);
    void TxtSub_KeyPress(int index, int& keyAscii);
    void TxtSub_KeyDown(int index, int& keyCode, int shift);
    void TxtSub_LostFocus(int index);
    void Chk_Click(int index);
    void Chk_GotFocus(int index);
    void Chk_LostFocus(int index);
    void Chk_KeyDown(int index, int& keyCode, int shift);
    // A computed field's text from its formula ("= ARTICLE & '-' & GRID", "= i5 * i6 + 10").
    QString CalcFieldFormula(const QString& formula);
    // Arithmetic over numbers and fields ("i5 * i06"), strictly left to right.
    Currency EvalExpression(const QString& text);
    void InitAutoCode(const Db& db);
    QString GetAutoItemCode(const Db& db, const QString& formula, qint32 groupId, qint32 categoryId,
                            qint32 saleAccount);
    QString GetNextBarcodeNo(qint64 previous);
    // The running number of a new item's automatic barcode, taken inside the item's save
    // transaction on `db` and held by the unique BarcodeNos row, so that two saves never
    // share one; `offered` is the number the form showed (0 for none).
    qint64 AllocateBarcodeNo(const Db& db, qint64 offered, qint32 itemId);
    // The company window's information frame, after the working date or period changed.
    virtual void RefreshCompanyInfo() {}
    // Services of master pages not built yet, which the field handlers call.
    std::function<void(int grid, int field)> OpenGodownGrid;
    std::function<QString(const Db& db, const QString& kind, qint32 parent)> GetNextRefCode;
    std::function<void(qint32 memberKey)> AddBook_Disp;
    std::function<void(qint32 itemId)> ShowItemPicture;
    // The option pages' branches of the field handlers.
    void setCurDate(const QString& typed);
    bool ProcessPeriodEntry(int index);
    bool ProcessAddInfoEntry(int index);
    void FeatureChecked(int index);
    void AddInfoUnchecked(int index);

signals:
    // Something the view shows changed.
    void changed();
    // The focus goes to the next control of the window (or, not forward, the previous), in
    // the order the view shows them.
    void moveFocus(bool forward);

protected:
    // Thrown by routine() for a page that is not there yet; guarded() tells the user, and the
    // handler goes no further.
    struct RoutineMissing {};
    // Runs a master page's routine.
    template <typename R, typename... P, typename... A>
    R routine(const std::function<R(P...)>& f, A&&... args)
    {
        if (!f)
            throw RoutineMissing{};
        return f(std::forward<A>(args)...);
    }
    // Runs a handler, telling the user of a database failure as the window does (its code
    // followed by its text) and of a page not there yet, and lets the view show the outcome.
    void guarded(const std::function<void()>& handler);

private:
    void resetToDesign();
    // The focus handlers of the controls that have them, as the focus moves.
    void focusMoved(const QString& control);
    // FrmSetup_select.cpp
    void buildMenu(const QString& title, const QString& refKind);
    ActionButton& loadMenuButton(int index);
    void stack(int index);
    void settleRights(qint32 menuId, bool keepHeld);
    // FrmSetup_menu.cpp
    void createNew();
    void openLayoutPage(qint16 layoutCode);
    void exitMenu();
    void focusMenuButton(const std::function<bool(const ActionButton&)>& which, bool includeLast = false);
    // FrmSetup_popup.cpp
    void fillPop();
    bool fillByCaption(const QString& caption);
    void fillByTag();
    void fillAddressBook();
    void fillNarrations();
    void fillItemParticulars();
    void fillDisplayInBook();
    void fillCoupons();
    // FrmSetup_pick.cpp
    void pick();
    enum class PopAfter { Hide, Stay, Leave };
    PopAfter pickLedgerAccount(qint32 key, const QString& text);
    PopAfter pickStockItem(qint32 key, const QString& text);
    void escapeFromPop();
    void deleteChosen();
    bool deleteMember(qint32 key);
    // FrmSetup_find.cpp
    void findOnEnter();
    void searchItems(const QString& text);
    bool openByBarcode(const QString& text);
    void findAsYouType();
    // FrmSetup_buttons.cpp
    // False when the command stopped, before the data-changed rule.
    bool dispatchByTag(CommandButton& pressed);
    bool checkSaveRight();
    void backToSource();
    // Editing: the window closes when there is no list to go back to, else the list shows
    // again; false when it closed.
    bool backToListOrClose();
    void memberHandBack();
    void addressBookSaved(CommandButton& pressed);
    bool itemFieldsComplete();
    bool bomCommand(CommandButton& pressed);
    void additionalInfoSave();
    void handBack(const QString& masterType, const SavedRecord& saved);
    // FrmSetup_export.cpp
    void exportList();
    void previewList();
    // FrmSetup_bssets.cpp
    bool saveConfigSet(CommandButton& pressed);
    void updateItemsForBoM();
    // FrmSetup_subframes.cpp
    void toggleBillByBill(SubFrameButton& button);
    void openStockValue(SubFrameButton& button);
    void openItemDocs();
    void verifyGSTIN();
    void subFrameDefault(SubFrameButton& button);
    void backToOptionsMenu();
    // FrmSetup_keys.cpp
    void escapeKey();
    void escapeFromList();
    void escapeFromPage();
    void showMemberList();
    void editKey(int shift);
    void newMemberKey();

    // FrmSetup_field*.cpp
    void fieldFocusMoved(const QString& left, const QString& entered);
    void enterInField(int index, int& keyCode, int shift);
    void escapeInField(int shift);
    void quickCreate(int index);
    bool createHSN(int index, bool required, int& keyCode);
    void clearLookup(int index, int list);
    bool isMultiLine(int index) const;
    bool saveMode() const;
    int listOf(int index) const;
    void pickRules(int list, int field, const Db& db, bool& done);
    bool accountRules(int list, int field, const Db& db);
    bool processItemEntry(int index);
    void leaveAccountField(int index, bool& stop);
    void returnToOptionsMenu(const QString& menu);
    QString m_fieldEntered;

    App& m_app;
    MasterOpener* m_opener = nullptr;
    QString m_focused;
    // The company window's colours are changed only while this window is loaded.
    bool m_paintedCompanyWindow = false;
};
