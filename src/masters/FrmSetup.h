#pragma once

#include "core/MastersWindow.h"
#include "masters/AccountFields.h"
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
    // The ledger account page: the column of each of its field slots.
    AccountFields accountFields;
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

    // --- List of all records: its view, opening a row, its keys, deletes, the configured
    // columns of the account and item lists, and the imports from sheets (FrmSetup_list*.cpp,
    // FrmSetup_import*.cpp) -------------------------------------------------------------------
    // The in-place cell editor; its Tag keeps the shift state of the grid's last key.
    TextBox txtEdit{QStringLiteral("txtEdit"), this};
    Label lblPhoto{QStringLiteral("lblPhoto"), this};
    // The item list's item-code column (above 0 lets it show pictures), the column of the
    // picture file name, the row whose picture shows (0 or less: none) and the item list's
    // select, which the item save re-reads a saved item's row with.
    qint16 iItemCodeCol = 0;
    quint8 iPicNameCol = 0;
    int iPicRow = 0;
    bool bCamIdle = true;
    QString sItemListSQL;
    // The other end of the list's row selection (RowSel); -1 when only the current row is.
    int ListRowSel = -1;
    // Per column of the multi-item grid: the item field it holds and its formula.
    QStringList FieldNames;
    QStringList FieldFormulas;
    // The list opens its rows for editing (its caption carries " (Edit)").
    bool ListEditMark() const { return FrameList.Caption.contains(QStringLiteral("(Edit)"), Qt::CaseInsensitive); }
    void InitListFrame(const QString& name, bool keep, const QString& prefix);
    void ListofAll_Finish();
    void DisplayAll();
    void MSFList_Click(int index);
    void MSFList_GotFocus(int index);
    void MSFList_KeyPress(int index, int& keyAscii);
    void MSFList_LeaveCell(int index);
    void MSFList_RowColChange(int index);
    void MSFList_KeyDown(int index, int& keyCode, int shift);
    void DeleteListRow(int index);
    void RemoveListRow(int index);
    // Fills the list from the saved column choice of the item (-256) or account (-512) list;
    // false when there is none or the fill failed.
    bool FillListGrid(const Db& con, qint32 defCode, qint32 id, quint8 kind);
    // The values of one item's list row (its key first), read again after the item was saved
    // with the item list's select; nothing when that select is not one the list made.
    QVariantList ItemListRow(qint32 itemId) const;
    // The default item list's select is the item page's own: it registers it here, which
    // lets ItemListRow run it.
    void SetItemListSQL(const QString& select);
    // The import frame.
    Label lblImport{QStringLiteral("lblImport"), this};
    Frame FrameImp{QStringLiteral("FrameImp"), this};
    Label lblImpFile{QStringLiteral("lblImpFile"), this};
    GridBox MSFImp{QStringLiteral("MSFImp"), this};
    GridBox MSFImp_D{QStringLiteral("MSFImp_D"), this};
    std::array<CheckBox, 2> OptImpType{CheckBox(QStringLiteral("OptImpType(0)"), this),
                                       CheckBox(QStringLiteral("OptImpType(1)"), this)};
    std::array<CommandButton, 3> cmdImp{CommandButton(QStringLiteral("cmdImp(0)"), this),
                                        CommandButton(QStringLiteral("cmdImp(1)"), this),
                                        CommandButton(QStringLiteral("cmdImp(2)"), this)};
    void InitImpFrame();
    void lblImport_Click();
    void lblImpFile_Click();
    void cmdImp_Click(int index);
    bool ImportRefTemplate(Grid& sheet);

    // --- Master layouts, list columns and the Display in Book lists (FrmSetup_layout*.cpp,
    // _fieldgrid*.cpp, _dspinbook*.cpp) ---------------------------------------------------------
    // The "Fields" frame's hidden list of table columns (entry i belongs to lstcaption's entry
    // i) and its cell editor.
    ListBox lstField{QStringLiteral("lstField"), this};
    TextBox txtField{QStringLiteral("txtField"), this};
    // The Display in Book screen: the parent or account combo over the list grid, its buttons
    // and the entry frame in which a value is typed.
    ListBox CmbList{QStringLiteral("CmbList"), this};
    Frame frameButton{QStringLiteral("frameButton"), this};
    CommandButton cmdAdd{QStringLiteral("cmdAdd"), this};
    CommandButton cmdEdit{QStringLiteral("cmdEdit"), this};
    CommandButton cmdDelete{QStringLiteral("cmdDelete"), this};
    CommandButton cmdExit{QStringLiteral("cmdExit"), this};
    Frame frameAcct{QStringLiteral("frameAcct"), this};
    TextBox txtAcct{QStringLiteral("txtAcct"), this};
    Label lblAct{QStringLiteral("lblAct"), this};
    CheckBox chkInventory{QStringLiteral("chkInventory"), this};
    Label LblCode{QStringLiteral("LblCode"), this};
    TextBox txtCode{QStringLiteral("txtCode"), this};
    // The open value list: its code, caption and marker ("5*C", "5", or empty), and the key
    // of the value being changed (0 while a new one is typed).
    qint32 DspListCode = 0;
    QString DspListCaption;
    QString DspListMarker;
    qint32 DspEditingRef = 0;
    // The combo narrows the grid to the values of one account rather than one parent entry.
    bool DspAccountWise() const { return CmbList.Tag == u"ACCT"; }
    // While the entry frame is open.
    bool DspEntering() const { return frameAcct.Visible; }

    void MasterItemConfig(qint16 lDefCode, Grid& grid);
    void poplstField(qint32 defCode);
    void MSFField_KeyDown(int keyCode, int shift);
    void MSFField_GotFocus();
    void txtField_KeyDown(int keyCode, int shift);
    void lstcaption_DblClick(int index);
    void cmdField_Click(int index);
    // False when nothing was written (a refused code, no right, a failed save): the grid then
    // keeps what the user made of it.
    bool SaveDspField();
    static qint32 GetCodeSerial(qint32 listCode, const QString& marker);
    void FillDspInBookList(qint32 listCode, const QString& caption, qint32 number, bool isColumn);
    void cmdAdd_Click();
    void cmdedit_Click();
    void CmdDelete_Click();
    void CmdExit_Click();
    void CmbList_Click();
    void txtAcct_KeyDown(int keyCode, int shift);
    // The sheet in `sheet` (headings in row 0, a blank last row) added to the open value list;
    // false when its heading is not the list's caption or the user may not add values.
    bool ImportDspInBookValues(const Grid& sheet);

    // --- Options, features, working date and additional fields (FrmSetup_config*.cpp,
    //     FrmSetup_features.cpp, FrmSetup_addfields*.cpp) -------------------------------------------
    // The separator lines of these pages. A check box's (Chk) Tag holds the number of the
    // option or feature (or the field's FCode) it stands for, empty for none.
    std::deque<Control> Line1;
    // The option pages ("General", "Account/ Inventory", "Vouchers Entry", "Reports") and their
    // save: false when nothing was stored (no right, or the database refused).
    void ConFigure(qint16 frameIndex, const QString& pageName);
    bool Config_Save(const QString& pageName);
    // The feature switches page.
    void Features(qint16 frameIndex);
    bool Features_Save();
    // A feature's check box was ticked or unticked (Chk_Click on the Features page).
    void FeatureChecked(int index);
    // The change-period (bPeriod) and current-date dialogs.
    void InitDate_Period(bool bPeriod);
    void setCurDate(const QString& typed);
    // Enter in a date box of the change-period dialog: true when the period was set and the
    // dialog closed.
    bool ProcessPeriodEntry(int index);
    // The field-list page of an owner's additional fields.
    qint16 AddInfoDefCode = 0;
    int AddInfoMaxSlot = 11;
    // The value slot (RefNo) each shown field keeps its values in; 0 for a slot not saved yet.
    QList<int> AddInfoSlotColumns;
    void AdditionalInfoInit(const QString& caption, qint16 menuIndex);
    void AdditionalInfoFill(qint16 defCode);
    bool AdditionalInfoSave(qint32 lDefCode);
    // Enter in a caption box of the field-list page: adds the next slot; never moves the focus.
    bool ProcessAddInfoEntry(int index);
    // A slot's check box was unticked (Chk_Click on the field-list page).
    void AddInfoUnchecked(int index);
    // The values page (FLink;FF1;FF2 of each field).
    struct AddInfoValueRow {
        qint32 fCode = 0;
        QString shown;  // the text the box was filled with: an unchanged box is not written
    };
    QList<AddInfoValueRow> AddInfoValueRows;
    void AdditionalInfoValueInit(const QString& caption, qint16 menuIndex);
    void AdditionalInfoValueFill(qint16 defCode);
    bool AdditionalInfoValueSave(qint32 lDefCode);
    // The Detail frame of a master form: one caption and value box per field of the owner.
    // AddFieldColumns holds, per value box, the column of the owner's detail table it shows
    // (empty when the field has no column), for the master's load and save.
    QStringList AddFieldColumns;
    std::deque<Label> LblS;
    void InitAddFields(const Db& lCon, qint32 defCode, qint16 buttonIndex);
    // The company window shows the working date and report period again.
    virtual void CompanyInfoRefresh() {}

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
    // Services of master pages not built yet, which the field handlers call.
    std::function<void(int grid, int field)> OpenGodownGrid;
    std::function<QString(const Db& db, const QString& kind, qint32 parent)> GetNextRefCode;
    std::function<void(qint32 memberKey)> AddBook_Disp;
    std::function<void(qint32 itemId)> ShowItemPicture;

    // --- Account groups and the minor masters: sales-tax forms, unit conversions, tariff
    // headings, cheque layouts and standard narrations (FrmSetup_acctgroup.cpp, _stform,
    // _unitconv, _tariff, _cheque, _narration; their shared layout in _minorpage) ------------
    // The page mode is the caption of Frame1: "Create", "Edit" or "<F2> for Edit"; the key of
    // the record being edited is the Tag of TxtSet(0). Each save checks the user's right
    // itself, writes in one transaction and returns true only when it wrote.
    void AcctGroup_Init(const QString& sRepName);
    void AcctGroup_Display(qint32 lGrID, const QString& stgrName, bool bEdit);
    bool AcctGroup_Save();
    void STForm_Init(const QString& mode);
    void STForm_Display(qint32 lSTFID, const QString& strSTform, bool bEdit);
    bool STForm_Save();
    void UnitConversion_Init(const QString& mode);
    void UnitConversion_Display(qint32 lUCID, const QString& stRef, bool bEdit);
    bool UnitConversion_Save();
    void Tariff_Init(const QString& mode);
    void Cheque_Init(const QString& mode);
    void Cheque_Display(qint32 lChequeID, const QString& stChequeName);
    bool Cheque_Save();
    void Narration_Init(const QString& mode);
    void Narration_Display(qint32 lDefCode, const QString& stRef, qint32 lNarrationID, bool bEdit);
    bool Narration_Save();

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

    // FrmSetup_list*.cpp, FrmSetup_import*.cpp
    bool openListRow(const QString& name, qint32 key);
    void showRowPicture();
    void enterListEdit();
    void openColumnChoice();
    void openListFind();
    void escapeFromListGrid();
    void copyMultiRow();
    void removeMultiRow();
    bool deleteListMaster(qint32 key, const QString& name);
    bool deleteReference(const Db& db, qint32 key);
    void deleteSelectedItems(qint32 key);
    bool confirmDelete(const QString& name);
    void importStockItems();
    bool importAddressBook();
    bool importBillsOfMaterial();
    void importStockGroups(const Db& db, const Grid& sheet);
    void importHsn(const Db& db, const Grid& sheet);
    void importTransporters(const Db& db, const Grid& sheet);
    QString m_itemListMade;  // the item list select this window made; sItemListSQL must equal it

    // FrmSetup_layout*.cpp, _fieldgrid*.cpp, _dspinbook*.cpp
    void resetFieldGrid(int cols);
    void addFieldGridRow(qint32 fcode, const QStringList& cells);
    void renumberFieldGrid(int from);
    bool fieldCellEditable() const;
    bool layoutSaveAllowed();
    void dspBrowse();
    void dspEntry();
    void dspFillRows(const QString& sql, const QVariantList& params, const QString& ownerCell, bool inventoryCell);
    void dspFillAccounts();
    bool dspWrite(const QString& value);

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

    // FrmSetup_minorpage.cpp: the layout the minor masters' pages share.
    void minorPageBegin(const QString& mode, const QString& title, double widthShare);
    void minorField(int index, const QString& caption, int width = 0);
    void minorPageEnd(int extraHeight);
    void minorShowRecord(bool edit);
    void minorClearFields();
    bool minorSaveAllowed(const QString& mode);
    bool minorSaveFailed(const std::exception& e);

    App& m_app;
    MasterOpener* m_opener = nullptr;
    QString m_focused;
    // The company window's colours are changed only while this window is loaded.
    bool m_paintedCompanyWindow = false;
};
