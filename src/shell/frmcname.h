#pragma once

#include "core/CompanyWindowData.h"
#include "platform/Db.h"
#include "platform/FormModel.h"
#include "platform/Frame.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/TextBox.h"
#include "shell/CommandTarget.h"
#include "shell/CompanyPasswordBox.h"
#include "shell/CompanyWindow.h"
#include "shell/MenuButton.h"
#include "shell/SecuritySetup.h"
#include "shell/SelectionPick.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

struct App;
class QLockFile;
struct up_SaveVoucherParams;

// The company window: the main window's one permanent child. It lists the companies and
// years of the setup catalogue, connects the chosen year's database, checks the company
// password and opens the company (session load, schema version, scratch file, company
// information, main menu, folders, waiting branch data); it leaves the company again
// (automatic backup, the day's report mail, outgoing packets, scratch files), and it makes
// new companies. Closing it ends the program. Its users and rights frames are those of the
// SecuritySetup it owns, and its password box is a CompanyPasswordBox.
//
// Split by concern: frmcname.cpp (the window and its events), _list (company and year
// lists, company buttons, frame places), _connect (year click, getFYear), _open (the OK
// command, working dates, program update), _folders (company folders, waiting branch data),
// _info (information panel), _scratch (session scratch file), _leave (ExitCompany), _keys
// (PressKey, freeze date), _restore (automatic and manual restore), _download (WebDownload),
// _create (the "New Company" frame), _master (the Edit, Delete and Utilities buttons), and
// _menu, _menubuttons, _menukeys and _barcodemenu (the main menu).
class frmcname final : public FormModel, public CompanyWindow, public CommandTarget {
    Q_OBJECT

public:
    // A label of the window: its caption and tag.
    struct Label {
        Label(QString caption = {}) : Caption(std::move(caption)) {}
        QString Caption;
        QString Tag;
        bool Visible = true;
        QColor ForeColor;  // invalid: the colour of the frame it is in
    };

    // The FinanceYear row of the chosen year, as the catalogue holds it.
    struct FinanceYearRecord {
        qint32 cCode = 0;
        QString cName;
        QString DBName;
        QDate fyFrom;
        QDate fyTo;
        bool fyClose = false;
        QString sName;   // empty: the login's server
        QString sUser;
        QString sPwd;    // sealed
        bool SyncData = false;
        QString SyncType;
        QDateTime SyncDate;
        QString ResPath;
        int ResType = 0;
        QString ResFile;
        QDateTime ResDate;
    };

    // A date from its parts as the program has always built dates from typed text: years
    // 0-29 are 2000-2029 and 30-99 are 1930-1999; a month or day outside its range carries into
    // the neighbouring months and years (month 13 is January of the next year, day 0 the last
    // day of the month before).
    static QDate DateSerial(int year, int month, int day);

    // `programFolder` is where path.config lies; empty means the program's own folder.
    explicit frmcname(App& app, QString programFolder = {});
    ~frmcname() override;

    // --- Company selection frame ------------------------------------------------------------
    Frame FrameCompany{QStringLiteral("FrameCompany"), this};
    ListBox cmbcname{QStringLiteral("cmbcname"), this};
    QString cmbcnameText;               // what the box shows or the operator typed
    QList<qint32> cmbcnameData;         // cCode of each entry
    ListBox lstfyear{QStringLiteral("lstfyear"), this};
    QList<qint32> lstfyearData;         // cCode of each entry
    // "PassWord :" (txtpassword): what was typed, until the opening has checked it.
    CompanyPasswordBox passwordBox;
    Control cmdOkAcct{QStringLiteral("cmdOkAcct"), this};
    Control cmdexitacct{QStringLiteral("cmdexitacct"), this};
    // 0 the chosen company (its tag the cCode), 1 "Select Company :", 2 "PassWord :",
    // 3 "Financial Year ".
    std::array<Label, 4> lblSelCo{Label{}, Label{QStringLiteral("Select Company :")},
                                  Label{QStringLiteral("PassWord :")}, Label{QStringLiteral("Financial Year ")}};
    Frame FrameButton{QStringLiteral("FrameButton"), this};
    Control CmdSecuritySetup{QStringLiteral("CmdSecuritySetup"), this};
    Control cmdutility{QStringLiteral("cmdutility"), this};
    Control cmdAdd{QStringLiteral("cmdAdd"), this};
    Control cmddel{QStringLiteral("cmddel"), this};
    Control cmdedit{QStringLiteral("cmdedit"), this};

    // --- "New Company" frame -----------------------------------------------------------------
    Frame frameNewCompany{QStringLiteral("frameNewCompany"), this};
    TextBox txtcname{QStringLiteral("txtcname"), this};
    TextBox txtFYFrom{QStringLiteral("txtFYFrom"), this};  // dd/mm/yyyy
    TextBox txtFYTo{QStringLiteral("txtFYTo"), this};
    TextBox txtnewpw{QStringLiteral("txtnewpw"), this};
    TextBox txtpwvalidate{QStringLiteral("txtpwvalidate"), this};
    TextBox txtupw{QStringLiteral("txtupw"), this};
    ListBox cmbEvaluation{QStringLiteral("cmbEvaluation"), this};
    QList<int> cmbEvaluationData;
    ListBox cmbBackup{QStringLiteral("cmbBackup"), this};
    Control cmdok{QStringLiteral("cmdok"), this};
    Control cmdcancel{QStringLiteral("cmdcancel"), this};
    Frame FrameAdvance{QStringLiteral("FrameAdvance"), this};
    Frame Framepw{QStringLiteral("Framepw"), this};

    // --- Users, passwords, groups, rights and shortcut keys -----------------------------------
    // The account frame (FrameAccounts), the rights frame and the shortcut keys frame; the
    // account frame works on the year chosen in the company frame.
    SecuritySetup securitySetup;

    // --- Open company: information panel, main menu, dashboard, tasks ------------------------
    // 0 "Current Period", 1 "Current Date", 2 "Date of Last Entry", 3 "Server", 4 "User".
    std::array<Label, 5> lblInfo{Label{QStringLiteral("Current Period")}, Label{QStringLiteral("Current Date")},
                                 Label{QStringLiteral("Date of Last Entry")}, Label{QStringLiteral("Server")},
                                 Label{QStringLiteral("User")}};
    std::array<Label, 5> lblInfoVal;
    Frame FrameMMenu{QStringLiteral("FrameMMenu"), this};
    Frame FrameMnuBtn{QStringLiteral("FrameMnuBtn"), this};
    // The main menu's buttons (cmdMenu), each with its caption and its Tag, the menu id of
    // its entry. The main menu builds them; until it does, the one button is "E&xit", whose
    // Tag 0 leaves the company.
    QList<MenuButton> cmdMenu{{QStringLiteral("E&xit"), QStringLiteral("0")}};
    // The name under which main-menu button `index` has the focus.
    static QString cmdMenuControl(int index) { return QStringLiteral("cmdMenu(%1)").arg(index); }
    std::array<Frame, 5> FrameDBItem{Frame(QStringLiteral("FrameDBItem(0)"), this), Frame(QStringLiteral("FrameDBItem(1)"), this),
                                     Frame(QStringLiteral("FrameDBItem(2)"), this), Frame(QStringLiteral("FrameDBItem(3)"), this),
                                     Frame(QStringLiteral("FrameDBItem(4)"), this)};
    int FrameDashBBorder = 1;  // 0: none

    // The window's own colours and size (twips); the view reports the size.
    QColor WindowBackColor;
    QColor WindowForeColor;
    int Width = 15000;
    int Height = 9000;
    bool Maximised = false;

    // The chosen year's catalogue row (FinanceYearRow).
    std::optional<FinanceYearRecord> FinanceYearRow;

    // --- Seams to windows and services of other areas ----------------------------------------
    // The day's report mail ("DSR" or "SaleSummary" to the recipients): true when sent.
    // Without it leaving a company offers no mail.
    std::function<bool(const QString& kind, const QString& recipients)> DailyReportMailer;
    // Writes one outgoing branch packet; throws DbError or std::runtime_error when it cannot.
    std::function<void(const QString& packetName, const QString& folder, qint32 intrLink, const QString& kind)>
        ExportVouchToMDB;
    // Unsent vouchers of a source company database named by a voucher type's key, from a date.
    std::function<int(const QString& keyCode, const QDateTime& from)> CountUnsyncedVouch;
    // Takes in one branch packet file; false when it refused it (after its own message).
    std::function<bool(const QString& path)> MDB_ImportData;
    // Ends the program at once; by default through the main window.
    std::function<void()> EndProgram;
    // The running program's file, which an update replaces.
    QString ProgramFile;
    // Set when the program was told to end (tests read it).
    bool ProgramEnding = false;

    // --- CompanyWindow -----------------------------------------------------------------------
    Frame& FrameMenu() override { return m_frameMenu; }
    Frame& FrameSelAcct() override { return m_frameSelAcct; }
    Frame& FrameDashB() override { return m_frameDashB; }
    Frame& FrameTask() override { return m_frameTask; }
    Frame& FrameInfo() override { return m_frameInfo; }
    int WindowWidth() const override { return Width; }
    int WindowHeight() const override { return Height; }
    QColor BackColor() const override { return WindowBackColor; }
    void FramesChanged() override { emit changed(); }
    bool TimerBackupEnabled() const override { return m_timerBackup; }
    void SetTimerBackupEnabled(bool enabled) override;
    QString TimerBackupTag() const override { return m_timerBackupTag; }
    void SetTimerBackupTag(const QString& tag) override { m_timerBackupTag = tag; }
    void Dashboard_Refresh() override;
    bool ImgRefreshVisible() const override;
    void ImgRefresh_Click() override;
    bool WebDownload(QString& folder, QString& name, QString& extension) override;

    // --- CommandTarget -----------------------------------------------------------------------
    bool runCommand(const QString& initName, const QVariantList& args) override;
    QVariant controlValue(const QString& control, const QString& property) const override;
    bool setControlValue(const QString& control, const QString& property, const QVariant& value) override;

    // --- The window (frmcname.cpp) -------------------------------------------------------------
    void Form_Load() override;
    void Form_Activate() override;
    bool Form_QueryUnload() override;
    void Form_Unload() override;
    void Form_KeyDown(int keyCode, int shift) { PressKey(keyCode, shift); }
    // The company selection: the frame shows, the lists are filled from the catalogue.
    void InitSelectCompany();
    void SetCompanyButtons();
    // Takes the colour scheme and the dashboard and task panel the company load prepared.
    void TakeCompanyWindowData();
    // What the company load prepared for the window (task tiles, scheme), for the view.
    const CompanyWindowData& CompanyWindowInfo() const;

    // --- Company and year lists (frmcname_list.cpp) --------------------------------------------
    void FillCompanyList(bool attached, const QString& companyName);
    void cmbcname_Click();
    void poplstfyear();
    void cmbcname_KeyDown(int keyCode, int shift);
    void lstfyear_KeyDown(int keyCode, int shift);
    void button_KeyDown(int keyCode, int shift) { PressKey(keyCode, shift); }
    void cmdexitacct_Click();
    void PlaceFrames();
    void CmdSecuritySetup_Click();

    // --- Connection (frmcname_connect.cpp) ----------------------------------------------------
    void lstfyear_Click();
    bool getFYear();

    // --- Opening (frmcname_open.cpp, frmcname_folders.cpp) ------------------------------------
    void cmdOkAcct_Click();
    void SetWorkingDates();
    void SetCompanyFolders();
    void LookForBranchData();
    // The program file of a newer version from the company's share or the download service;
    // replaces the running program only when the file carries the signature of the publisher
    // whose key the installation's settings hold (never anything the company database says).
    // True when the program was replaced (and is ending).
    bool UpdateProgram();

    // --- Information panel (frmcname_info.cpp) ------------------------------------------------
    void CInfo_Refresh();

    // --- Scratch file (frmcname_scratch.cpp) --------------------------------------------------
    bool OpenSessionFile();
    // Removes this session's scratch file and the leftovers no running session holds; false
    // when this session's own file could not be removed (its reason shown).
    bool RemoveScratchFiles();

    // --- Leaving (frmcname_leave.cpp) ---------------------------------------------------------
    void ExitCompany();
    bool IsCompanyOpen() const { return m_companyOpen; }
    // The main menu's last button, "E&xit": asks, then leaves the company.
    void cmdMenuExit_Click();

    // --- Main menu, its keys, the favourites and the barcode label menu ------------------------
    // (cmdMenu, FrameMnuBtn, mnuRClick; frmcname_menu.cpp builds the levels, _menubuttons
    // has the buttons' handlers, _menukeys their keys, _barcodemenu the label layouts.)
    //
    // Shows the menu level `lMenuID` (0 the main menu, -101 the favourites) built from the
    // user's rights, with the focus on the button whose Tag is `iFocusID`; an entry with
    // nothing below it goes to the menu command runner with its tag, function code and
    // caption instead. False when the level could not be read (the menu stays as it was).
    bool InitMainMenu(qint32 lMenuID, qint32 iFocusID = 0, const QString& sMenuTag = {}, qint32 iFuncCode = 0,
                      const QString& sMenuCaps = {});
    // The company's barcode label layouts in place of the level on which "BarCode" was chosen,
    // titled with the caption of button `iIndex`.
    void PrintBarCodeLabel(qint16 iIndex);
    void cmdMenu_Click(int index);
    void cmdMenu_GotFocus(int index);
    void cmdMenu_LostFocus(int index);
    void cmdMenu_KeyDown(int index, int keyCode, int shift);
    // A user's own shortcut key (Shift or Ctrl with a letter or F4-F10) opens its entry.
    void cmdMenu_KeyUp(int index, int keyCode, int shift);
    // The right mouse button (2) over an entry of a sub-menu or of the favourites: true when
    // the favourites menu (mnuRClick) is to pop up over that button.
    bool cmdMenu_MouseDown(int index, int button, int shift);
    // 0 "Add to Favourite", 1 "Remove from Favourite" the entry mnuRClick's Tag names.
    void mnuPopup_Click(int index);

    // The popup over a menu button: its caption, its entries, and the entry it works on.
    struct PopupMenu {
        QString Caption;
        QStringList Items;
        QString Tag;
    };
    PopupMenu mnuRClick{QStringLiteral("Select"),
                        {QStringLiteral("Add to Favourite"), QStringLiteral("Remove from Favourite"),
                         QStringLiteral("E&xit")},
                        {}};
    // The last main-menu build offered the favourites entry.
    bool bFavourites = false;
    // The running menu command came from a task label of the dashboard.
    bool bFromTask = false;
    // The index of the menu button that has the focus.
    int CurMenuBtn = 0;

    // --- Keys (frmcname_keys.cpp) -------------------------------------------------------------
    void PressKey(int keyCode, int shift);

    // --- Restore (frmcname_restore.cpp) -------------------------------------------------------
    // True when the company database was replaced.
    bool AutoRestore();
    void ManualRestore();

    // --- "New Company" (frmcname_create.cpp) --------------------------------------------------
    void cmdAdd_Click();
    void cmdok_Click();
    void cmdcancel_Click();

    // --- Date frame, query-value frame, plain-text invoice frame, dashboard and task counts --
    // (frmcname_reportframes.cpp, frmcname_date.cpp, frmcname_query.cpp, frmcname_textfile.cpp,
    // frmcname_dashboard.cpp)

    // The date frame (FrameDate) asks for a period in the main menu's place; its Tag holds
    // the menu id that opened it. Ok hands the period to that menu id's job; Ok, Cancel and
    // Escape give the main menu back.
    Frame FrameDate{QStringLiteral("FrameDate"), this};
    // 0 the From box, 1 the To box: dates as dd/mm/yyyy.
    std::array<TextBox, 2> TxtDate{TextBox(QStringLiteral("TxtDate(0)"), this), TextBox(QStringLiteral("TxtDate(1)"), this)};
    // 0 "&Ok", 1 "Cancel".
    std::array<Control, 2> cmdDate{Control(QStringLiteral("cmdDate(0)"), this), Control(QStringLiteral("cmdDate(1)"), this)};
    int TxtDateHelpContextID = 0;
    void InitSelectDate(const QString& sCaps, qint16 iHelpIndID);
    void TxtDate_GotFocus(int index);
    void TxtDate_KeyDown(int index, int keyCode, int shift);
    void TxtDate_LostFocus(int index);
    void cmdDate_Click(int index);
    // The job of a menu id that asks for a period first (124 "Create JSON File"), given the
    // period typed; until the area that does it provides it, Ok only closes the frame.
    std::function<void(qint32 menuId, const QDate& from, const QDate& to)> RunDatePeriodJob;

    // The query-value frame (FrameQr) beside the selection frame, for the "Custom Query"
    // entry of the closing stock (menu id 2052): an operator and a closing value.
    Frame FrameQr{QStringLiteral("FrameQr"), this};
    // 0 the operator box; 1 the value box, which exists once the frame was first set up.
    std::array<TextBox, 2> txtQr{TextBox(QStringLiteral("txtQr(0)"), this), TextBox(QStringLiteral("txtQr(1)"), this)};
    std::array<Label, 2> lblQr{Label{QStringLiteral("Expression (Operator)")}, Label{}};
    Control CmdQr{QStringLiteral("CmdQr(0)"), this};
    int txtQrUBound = 0;
    // Sets the frame up beside the selection frame and shows it, the value box emptied; the
    // focus stays where it is. Done by the selection list's dispatcher for "Custom Query".
    void ShowQueryFrame();
    // Closes the frame when the selection list is used while the operator box is empty.
    void closeEmptyQueryFrame();
    void txtQr_KeyDown(int index, int keyCode, int shift);
    void CmdQr_Click();
    // The closing stock of the selection list's chosen entry (and its level, the list's Tag)
    // for a closing value compared by the operator; until the report window provides it,
    // Display does nothing after its checks.
    std::function<void(const QString& entry, const QString& level, const QString& op, double value)>
        StockClosingByValue;

    // The plain-text invoice frame (FrameTxtFile) beside the main menu, for the entries of
    // "Print to Text" (menu ids 2046 to 2051): a voucher type, then a range of printed numbers,
    // or an account and a range of dates.
    static inline const QString kPlainTextWindow = QStringLiteral("frmRText");
    Frame FrameTxtFile{QStringLiteral("FrameTxtFile"), this};
    // 0 the type (its Tag the type's DefCode), 1 the account (its Tag the account's code, -1
    // for all), 2 and 3 the lower and upper bound.
    std::array<TextBox, 4> txtTF{TextBox(QStringLiteral("txtTF(0)"), this), TextBox(QStringLiteral("txtTF(1)"), this),
                                 TextBox(QStringLiteral("txtTF(2)"), this), TextBox(QStringLiteral("txtTF(3)"), this)};
    // 0 the types (keyed by DefCode), 1 the accounts (by Acct_Code, "ALL" -1), 2 the printed
    // numbers (serving boxes 2 and 3; its Tag the box it last dropped under), 3 unused.
    std::array<ListBox, 4> LstTF{ListBox(QStringLiteral("LstTF(0)"), this), ListBox(QStringLiteral("LstTF(1)"), this),
                                 ListBox(QStringLiteral("LstTF(2)"), this), ListBox(QStringLiteral("LstTF(3)"), this)};
    // 0 "Vouch Type:", 1 "Account :", 2 "Invoice No." or "From Date", 3 "To:", 4 "Excluding Parties".
    std::array<Label, 5> lblTF{Label{QStringLiteral("Vouch Type:")}, Label{QStringLiteral("Account :")},
                               Label{QStringLiteral("Invoice No.")}, Label{QStringLiteral("To:")},
                               Label{QStringLiteral("Excluding Parties")}};
    Control CmdTF{QStringLiteral("CmdTF(0)"), this};
    void InitTextFileFrame(qint16 family);
    void LstTF_DblClick(int index);
    void txtTF_GotFocus(int index);
    void txtTF_KeyDown(int index, int keyCode, int shift);
    void txtTF_KeyUp(int index, int keyCode, int shift);
    void CmdTF_Click();

    // Dashboard and task panel counts, and the window's one-minute timer (TimerBackup).
    std::array<Label, 5> lblDBNo;                           // the dashboard tiles' counts
    std::array<Label, CompanyWindowData::kMaxTasks> lblTskNo;  // the task tiles' counts
    // The refresh picture shows its border while a recount runs.
    bool ImgRefreshBorder = false;
    void RefreshTaskCounts();
    void TimerBackup_Timer();
    void lblTsk_Click(int index);
    // Saves a web order's header as a new voucher in the company database, inside the
    // import's transaction there (the voucher save of the voucher area); the new voucher's
    // key, 0 when nothing was saved. Until it is given, no web order is taken in.
    std::function<qint32(const Db& company, up_SaveVoucherParams& header)> SaveWebOrderHeader;
    // Opens the web-order database; by default where the company's server row names it.
    std::function<Db(const DbConnectionParams& params)> OpenWebOrderDatabase;
    // The voucher finder on a voucher type's vouchers in a status, captioned; until the
    // finder's area provides it, a task tile that counts vouchers opens nothing.
    std::function<void(qint32 defCode, const QString& status, const QString& caption)> OpenVoucherFinder;
    // Today's date, for the date boxes and the selection lists; the computer's clock unless a
    // test sets it.
    std::function<QDate()> Today;

    // --- Edit, Delete and Utilities (frmcname_master.cpp) ---------------------------------------
    // The utility window, which the Utilities button opens once an area provides it.
    static inline const QString kUtilityForm = QStringLiteral("frmdbm");
    bool UtilityWindowExists() const;
    // The chosen year's company in the "Edit Company" window (CompanyMaster).
    void cmdedit_Click();
    // Deletes the chosen year's company after two questions and a backup (CompanyDeletion).
    void cmddel_Click();
    // Opens the utility window on the chosen year's database with the company session loaded.
    void cmdutility_Click();

    // --- Master menu, master lists and report selection frame ----------------------------------
    // (FrameMMenu with cmdMMenu; FrameSelAcct with lblLedCap, TxtLAcctSel, LstSummery,
    // lstSummery2 and LstDetail. frmcname_mastermenu.cpp has the master menu and its lists,
    // _selection the frame and its lists, _selectionlists the lists' keys and the report
    // dispatcher, _selectionbox the search box and its searches.)
    //
    // The master menu's buttons: 0 "&Create", 1 "Create &Multiple", 2 "&Display", 3 "E&xit".
    std::array<Control, 4> cmdMMenu{Control(QStringLiteral("cmdMMenu(0)"), this), Control(QStringLiteral("cmdMMenu(1)"), this),
                                    Control(QStringLiteral("cmdMMenu(2)"), this), Control(QStringLiteral("cmdMMenu(3)"), this)};
    std::array<QString, 4> cmdMMenuCaption{QStringLiteral("&Create "), QStringLiteral("Create &Multiple"),
                                           QStringLiteral("&Display "), QStringLiteral("E&xit")};
    static QString cmdMMenuControl(int index) { return QStringLiteral("cmdMMenu(%1)").arg(index); }
    // The buttons' back colours, as on the main menu: its button colour, white on the one with
    // the keyboard.
    std::array<QColor, 4> cmdMMenuBackColor;
    // The caption over the list, the search box and the lists: the single-choice list, the
    // second list laid over it (bill sundries), and the multiple-choice list with its marks.
    ::Label lblLedCap{QStringLiteral("lblLedCap"), this};
    TextBox TxtLAcctSel{QStringLiteral("TxtLAcctSel"), this};
    int TxtLAcctSelHelpContextID = 0;
    ListBox LstSummery{QStringLiteral("LstSummery"), this};
    int LstSummeryHelpContextID = 0;
    ListBox lstSummery2{QStringLiteral("lstSummery2"), this};
    ListBox LstDetail{QStringLiteral("LstDetail"), this};
    QList<bool> LstDetailSelected;  // the marks of LstDetail, row by row
    // The kind of second-level choice (0 none, 2 stock group, 3 stock category, 4 article) and
    // the ids of the chosen rows for the report builders.
    quint8 SelIGCType = 0;
    QList<qint32> lSelIDs;

    // Shows the master menu of master `lMID` (titled `sTitle`) in place of the main menu.
    void InitMMenu(qint32 lMID, const QString& sTitle);
    void cmdMMenu_Click(int index);
    // Lays the selection frame over the main menu, captioned `sCaps`, and fills its list for
    // the menu id in its Tag; `sStrID` is a register's voucher family.
    void InitSummary(const QString& sStrID, const QString& sCaps, qint16 iHelpIndID);
    void LstSummery_Click();
    // Runs the chosen entry: a second level, a master, or the report of the menu id.
    void LstSummery_DblClick();
    void LstSummery_GotFocus();
    void LstSummery_KeyDown(int keyCode, int shift);
    void lstSummery2_KeyDown(int keyCode, int shift);
    void lstSummery2_DblClick() {}
    void LstDetail_KeyDown(int keyCode, int shift);
    void TxtLAcctSel_GotFocus();
    // Up and Down come back as 0.
    void TxtLAcctSel_KeyDown(int& keyCode, int shift);
    // Enter and Escape come back as 0.
    void TxtLAcctSel_KeyPress(int& keyAscii);
    // The live search and the type-ahead, after the box took the key.
    void TxtLAcctSel_KeyUp(int keyCode, int shift);

    // Seams to what later work provides. Each tells the operator that it is not available yet
    // while it is unset.
    // The report of the selection's menu id for what was chosen.
    std::function<void(const SelectionPick& pick)> RunSelectionReport;
    // The master deletes (with their question, rights and usage checks): true when deleted.
    // The shared delete services by default.
    std::function<bool(qint32 acctCode, const QString& name)> DeleteAccount;
    std::function<bool(qint32 itemId, const QString& name, const QString& itemList)> DeleteItems;

signals:
    // Anything the view shows may have changed.
    void changed();

private:
    friend struct frmcnameTestAccess;

    Frame m_frameMenu{QStringLiteral("FrameMenu"), this};
    Frame m_frameSelAcct{QStringLiteral("FrameSelAcct"), this};
    Frame m_frameDashB{QStringLiteral("FrameDashB"), this};
    Frame m_frameTask{QStringLiteral("FrameTask"), this};
    Frame m_frameInfo{QStringLiteral("FrameInfo"), this};
    bool m_timerBackup = false;
    QString m_timerBackupTag;

    App& m_app;
    QString m_programFolder;
    bool m_companyOpen = false;
    std::unique_ptr<QLockFile> m_scratchLock;
    // The main window's title before a company's name replaced it.
    std::optional<QString> m_titleBeforeCompany;

    // The open steps (frmcname_open.cpp).
    bool openCompany();
    // The password box holds the company's password or its user password; an empty box
    // opens only a company that has none.
    bool checkCompanyPassword();
    int catalogueUserGroup() const;
    void applySchemaVersion();
    void showDashboardItems();
    void endProgram();

    // Connection (frmcname_connect.cpp).
    std::optional<FinanceYearRecord> readFinanceYear(qint32 cCode) const;
    bool connectCompanyServer(const FinanceYearRecord& row, bool tellFailure);
    bool companyDatabaseExists(const FinanceYearRecord& row) const;
    bool selectCompanyDatabase(const FinanceYearRecord& row);

    // Keys (frmcname_keys.cpp).
    void askFreezeDate();
    void askSmsKey();
    void showDatabaseUtility();

    // Leaving (frmcname_leave.cpp).
    void offerDailyReport(const Db& own);

    // Restore (frmcname_restore.cpp).
    bool restoreInto(const QString& dbName, const QString& backupPath);

    // Program file download (frmcname_download.cpp). The program itself must carry the
    // publisher's signature; another executable must have `expectedSha256`.
    enum class Download { Installed, NotOnService, Stopped, Unverified, Failed };
    Download download(const QString& folder, const QString& name, const QString& extension,
                      const QString& expectedSha256);

    // Scratch file (frmcname_scratch.cpp).
    void removeLeftoverScratchFiles(bool lockFilesToo);

    // Master menu, master lists and report selection frame (frmcname_mastermenu.cpp,
    // _selection, _selectionlists, _selectionbox).
    void setUpSelectionFrame();
    void closeSelectionFrames();
    void paintMasterMenuButtons();
    void selectionFocusMoved(const QString& name);
    bool selectionControlValue(const QString& control, const QString& property, QVariant& value) const;
    bool setSelectionControlValue(const QString& control, const QString& property, const QVariant& value);
    void FillMasterList(const QString& title, qint16 helpId);
    void OpenSelectedMaster(const QString& stRef, qint32 lItemID);
    bool openMastersWindow(const QString& tag, const QString& caption, const QString& call, const QVariantList& args);
    void layOutSelectionFrame(const QString& caption);
    void runSelectionReport(SelectionPick pick);
    void deleteChosenMaster();
    void escapeSelection();
    void chooseMultiple();
    void moveChoice(int keyCode);
    // The live search of the text typed; false when the key ends there, the choice unmoved.
    bool liveSearch();
    void typeAhead();
    void enterSearch();
    void searchItemList(const QString& typed, qint32 menuId);
    void searchItemReport(const QString& typed);
    void searchReferencesOrMembers(const QString& typed, qint32 menuId);
    void clearSearchLists();
    void fillSearchRows(const QList<std::pair<QString, qint32>>& rows, bool detailToo);
    // A single barcode hit opens at once: its stock summary, or its master; false when
    // neither applies.
    bool openBarcodeHit(const QString& item, qint32 itemId, qint32 menuId);
    void openStockSummary(qint32 itemId);
    qint32 selectionMenuId() const;
    int taskDays() const;
    void tellNotAvailable(const QString& what);
    // The "Select to Display" list's fields and columns by their entries' keys.
    UserFieldKeys m_userFields;

    // The window (frmcname.cpp). The window, its information panel, main menu, company frame
    // and button frame and the company frame's labels wear the session's colour scheme.
    void wearColourScheme();
    // Where the activation puts the keyboard: the find box on the find frame, the main-menu
    // button last used on the main menu, the company box on the company selection.
    void focusShownFrame();

    // Program end (frmcname.cpp).
    void releaseHCCompany();

    // Main menu (frmcname_menu.cpp, _menubuttons, _menukeys).
    struct MenuRow {
        qint32 mmid = 0;
        QString caption;
        qint32 funcCode = 0;
    };
    struct MenuShortcut {
        qint32 mmid = 0;
        qint32 funcCode = 0;
    };
    QList<MenuRow> readMenuLevel(qint32 lMenuID) const;
    // The added entries of a level (favourites, "Display In Book", item particulars ...).
    QList<MenuButton> menuExtras(qint32 lMenuID) const;
    void runMenuLeaf(const QString& text, qint32 funcCode, const QString& caption);
    void focusMenuButton(qint32 tagValue);
    // The main-menu button that last had the keyboard (FrameMnuBtn's Tag); the level's last
    // button, its way back, when the Tag names none of the level's buttons.
    int menuButtonLastUsed() const;
    // The focused button white, the others in the scheme's menu colour.
    void paintMenuButtons();
    void moveMenuFocus(int index, int step);
    void menuFocusMoved(const QString& name);
    // The shortcut keys frame closed: the keyboard goes back to the menu button it came from.
    void menuShortcutsHidden();
    bool isSuperUser() const;
    void openRegisterScript(int index);
    // The user's shortcut keys by key and shift, read at the first key after a build or a
    // change of the keys.
    std::optional<QHash<int, MenuShortcut>> m_menuShortcuts;
    int m_menuFocus = -1;  // the menu button that had the focus, -1 none
    // Date, query-value and plain-text invoice frames, dashboard and task counts
    // (frmcname_date.cpp, frmcname_query.cpp, frmcname_textfile.cpp, frmcname_dashboard.cpp).
    void setUpReportFrames();
    // Leaving a company: the frames hide and the counts go.
    void clearReportFrames();
    QDate today() const;
    // The focus handlers of these frames' boxes run as the focus moves, whoever moves it.
    void reportFramesFocusMoved(const QString& from, const QString& to);
    // Back from the date frame to the main menu, on the button last used there.
    void closeDateFrame();
    void takeTextFileEntry(int list);
    int textFileListOf(int box) const;
    // A company that uses the dashboard opens on it, shown after the main menu's first build as
    // the dashboard command shows it.
    void showDashboardAtOpen();
    // The web orders waiting on the company's web-order server, then the tiles' counts.
    void refreshDashboard();
    void importWebOrders();
    // A failure of a refresh the timer ran is told once, until a refresh works again.
    void tellRefreshFailure(const std::exception& failure, bool fromTimer);
    QString m_focusBefore;
    bool m_refreshFailureTold = false;
};
