#pragma once

#include "shell/ObservedText.h"
#include "shell/SideLabel.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>

#include <functional>

struct App;
class CompanyWindow;
class Db;

// The main window: every voucher, report, masters and utility window of a session opens
// inside it. This model holds what the rest of the program reads and sets of it: the title,
// the side command panel, the sub-menu panel, the busy countdown, and the commands of the
// banner. Its view is MDIView. The window never closes by itself: the program ends from the
// company window or the panel's "Exit" (EndProgram).
class MDI final : public QObject {
    Q_OBJECT

public:
    static inline const QString kTitle =
        QStringLiteral("A Complete Business Accounting & Inventory Management Software");
    static inline const QString kFormName = QStringLiteral("MDI");
    static inline const QString kAboutForm = QStringLiteral("frmAbout");

    // The remote-support tool looked for when the configured one is missing.
    static inline const QString kSupportToolFallback = QStringLiteral("BrelvokQS.exe");
    // A downloaded support tool is opened only when its SHA-256 (hex) is this setting's value
    // (section "Settings" with the other installation settings).
    static inline const QString kSupportToolHashSetting = QStringLiteral("SupportToolSha256");

    explicit MDI(QObject* parent = nullptr);
    ~MDI() override;

    // The session, user and windows the commands work with. Until it is given, the commands
    // that need them do nothing (a frame shown on its own, as in the view tests).
    // The about window is the main window's own, so it is registered here.
    void setApp(App& app);

    // The title bar text, and the window's own title, which it shows while no company is open.
    // Tasks that borrow the title bar for a while keep what they replace themselves.
    ObservedText Caption{kTitle};
    QString Tag = kTitle;
    int HelpContextID = 0;
    // Whether the side panel lists the inventory, order and production commands.
    bool flgShowMenu = false;

    // The refresh picture of the top strip: its tag is "1" while branch data wait to be taken
    // in, and it shows one of the images of the window's image list.
    static constexpr int kImgRefreshIdle = 4;
    static constexpr int kImgRefreshWaiting = 5;
    static constexpr int kImgRefreshBusy = 6;
    QString ImgRefreshTag;
    int ImgRefreshImage = kImgRefreshIdle;
    // The "Backup" option of the top strip: shown while a company is open.
    bool lblBackupVisible() const { return m_lblBackupVisible; }
    void setLblBackupVisible(bool visible);

    // --- The side command panel (MDI_panel.cpp) ------------------------------------------
    // Lbl[0] is "F1: Help"; the fillers make it 29 labels, the last one "Exit".
    static constexpr int kPanelLastLabel = 28;
    static constexpr int kPicSideWidth = 1980;
    QVector<SideLabel> Lbl{SideLabel::first()};
    // The sub-menu panel over the side panel (e-Invoice and e-Way Bill commands).
    bool FrameMenuVisible = false;
    QStringList LblSub{QStringLiteral("SubMenu")};
    // The caption of the last panel command; the report panels empty it.
    QString SideCommand;

    // Fills the panel for the screen that has just become active: "MainMenu", "SelectCo",
    // "Vouchers", "InvVouchers", "Order", "PModule"; `iMType` is the voucher family of the
    // active voucher type, 0 elsewhere. False when a look-up failed (its message shown): the
    // labels written until then stay.
    bool RefreshToolBar(const QString& sStrID, qint16 iMType);
    // Fills the panel for a report: the commands every report has, then the report's own
    // (ReportCommands).
    bool RefreshReportToolBar(const QString& sStrID, qint32 iCriteria);
    // Each report's own commands over the common ones; the command panel's area provides it.
    // It may look up on `con` (the company database) and throws DbError when that fails.
    using ReportCommandSet = std::function<void(MDI& mdi, const QString& code, qint32 criteria, const Db& con)>;
    ReportCommandSet ReportCommands;
    // Highlighted commands (Tag "RED") in RGB(200,1,125), the others in label 0's colour.
    void ColorizeButtons(bool isReport);

    // A click on a label: the command panel runs it (labelClicked).
    void Lbl_Click(int index);
    // A double-click on the last label asks to end the program.
    void Lbl_DblClick(int index);
    void LblSub_Click(int index);
    void lblExitMenu_Click();
    // Shows the sub-menu panel with these commands.
    void ShowSubMenu(const QStringList& captions);

    // --- The window (MDI.cpp) --------------------------------------------------------------
    void MDIForm_Load();
    // The first activation opens the company window; later ones do nothing.
    void MDIForm_Activate();
    // Both always refuse: the main window never closes by itself.
    bool MDIForm_QueryUnload() const { return false; }
    bool MDIForm_Unload() const { return false; }
    // Ends the program at once.
    void EndProgram();

    // The busy countdown: BusyTicks of the session lowered once a second. Whoever raises the
    // count switches the timer on (AddBusyTicks does both).
    QTimer Timer1;
    void Timer1_Timer();
    void AddBusyTicks(int seconds);

    // The banner across the top, in twips. The brand picture ends near the right edge, the
    // About and QS options sit to its left and the refresh picture to theirs; the logo and
    // the support picture stay hidden and only anchor the others.
    static constexpr int kBannerHeight = 495;
    static constexpr int kImgQSWidth = 480;
    static constexpr int kImageLogoWidth = 2550;
    static constexpr int kImageVeltoAlgoWidth = 3390;
    static constexpr int kImageVeltoAlgoHeight = 525;
    static constexpr int kFrameOptWidth = 3000;
    static constexpr int kFrameOptHeight = 420;
    static constexpr int kImgRefreshWidth = 600;
    static constexpr int kImgRefreshHeight = 480;
    struct BannerLayout {
        int ImgQSLeft;
        int ImageVeltoAlgoLeft;
        int FrameOptLeft;
        int FrameOptTop;
        int ImgRefreshLeft;
    };
    // The banner's places for a window `width` twips wide.
    static BannerLayout MDIForm_Resize(int width);

    // The screen's size in twips, which the dashboard switch centres the main menu on; the
    // view sets it.
    int ScreenWidth = 19200;
    int ScreenHeight = 12000;
    // Switches the company window between its dashboard and its information layout.
    void ToggleDashB();

    // --- Banner commands (MDI_support.cpp) -------------------------------------------------
    // Opens the remote-support tool of the data folder, downloading it when missing.
    void lblQS_Click();
    // Opens the product web site.
    void ImageLogo_DblClick();
    void LblAbout_Click();
    // Backs the open company's database up at once (BackupCommand).
    void lblBackup_Click();

signals:
    void captionChanged(const QString& caption);
    // The labels or the sub-menu panel changed.
    void panelChanged();
    void labelClicked(int index);
    void subLabelClicked(int index);
    void endRequested();
    void backupLabelChanged(bool visible);

private:
    CompanyWindow* companyWindow() const;
    // Makes labels 1 to 28 when missing, `gap` twips apart.
    void loadLabels(int gap);
    void prepareLabels(int gap);
    void setLabel(int index, const QString& caption, const QString& tag = {});
    int lastLabel() const { return int(Lbl.size()) - 1; }
    void fillMainMenu(const Db& con);
    void fillVoucherCommands(const Db& con);
    int fillTypes(const Db& con, const QString& sql, const QVariantList& params, int from, int last);
    void fillAccountVouchers(const Db& con, qint16 family);
    void fillInventoryVouchers(const Db& con, qint16 family);
    void fillOrders(const Db& con);
    void fillProduction();
    QString supportToolFile(const QString& folder, const QString& name);

    App* m_app = nullptr;
    bool m_activated = false;
    bool m_lblBackupVisible = false;
};
