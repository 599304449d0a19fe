// The company window itself: load, activation, closing (the end of the program), the company
// selection state and what other windows reach of it.
#include "shell/frmcname.h"

#include "common/ContextIDs_QRC_Help.h"
#include "common/MasterDeletes.h"
#include "core/App.h"
#include "core/Connections.h"
#include "platform/DbTransaction.h"
#include "platform/TextFile.h"
#include "shell/CommandMethods.h"
#include "shell/CompanyButtonRights.h"
#include "shell/CompanyMaster.h"
#include "shell/MDI.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

frmcname::frmcname(App& app, QString programFolder)
    : FormModel(CompanyWindow::kFormName)
    , passwordBox(app.ui, *this)
    , securitySetup(app, *this)
    , m_app(app)
    , m_programFolder(std::move(programFolder))
{
    if (m_programFolder.isEmpty())
        m_programFolder = QCoreApplication::applicationDirPath();
    ProgramFile = QCoreApplication::applicationFilePath();
    EndProgram = [this] { m_app.mdi.EndProgram(); };
    DeleteAccount = [this](qint32 code, const QString& name) { return Modulemetro::DeleteAccount(m_app, code, name); };
    DeleteItems = [this](qint32 item, const QString& name, const QString& list) {
        return Modulemetro::DeleteItems(m_app, item, name, list);
    };
    if (!app.forms.isRegistered(CompanyMaster::kFormName))
        app.forms.registerForm(CompanyMaster::kFormName, [&app] { return std::make_unique<CompanyMaster>(app); });
    // The main window's side command "Select Cmp." leaves the company without a question.
    connect(&m_app.mdi, &MDI::labelClicked, this, [this](int index) {
        if (index >= 0 && index < m_app.mdi.Lbl.size() && m_app.mdi.Lbl[index].Caption == u"Select Cmp." && m_companyOpen)
            ExitCompany();
    });

    // The main menu's buttons learn of the focus whoever moves it, and of new shortcut keys.
    connect(this, &FocusScope::focusChanged, this, &frmcname::menuFocusMoved);
    connect(&securitySetup, &SecuritySetup::shortcutKeysChanged, this, [this] { m_menuShortcuts.reset(); });
    connect(&securitySetup, &SecuritySetup::shortcutKeysHidden, this, &frmcname::menuShortcutsHidden);

    // The password box hands Enter to OK and the keys it does not use to the window.
    passwordBox.OkEnabled = [this] { return cmdOkAcct.Enabled && cmdOkAcct.Visible; };
    passwordBox.PressOk = [this] { cmdOkAcct_Click(); };
    passwordBox.PressKey = [this](int keyCode, int shift) { PressKey(keyCode, shift); };
    // "&Security Setup" works on the year chosen here, connected as the opening connects it.
    securitySetup.OpenChosenYear = [this] { return getFYear(); };
    connect(&securitySetup, &SecuritySetup::accountsClosed, this, [this] {
        FrameCompany.Enabled = true;
        cmdOkAcct.SetFocus();
        emit changed();
    });

    // The frames' sizes as the window was drawn (twips); PlaceFrames moves them.
    FrameCompany.Move(0, 0, 6600, 4300);
    FrameButton.Move(0, 4400, 6600, 500);
    frameNewCompany.Move(0, 0, 7200, 5200);
    frameNewCompany.Caption = QStringLiteral("New Company");
    FrameAdvance.Move(0, 0, 7200, 5200);
    FrameAdvance.Caption = QStringLiteral("Advance Setting");
    // The account frame covers the company frame and its button row whole.
    securitySetup.FrameAccounts.Move(0, 0, 8400, 5600);
    m_frameInfo.Move(0, 0, 4800, 2000);
    m_frameMenu.Move(5000, 1500, 4200, 6600);
    m_frameMenu.Caption = QStringLiteral("Main Menu");
    m_frameSelAcct.Move(5000, 1500, 5500, 6000);
    setUpSelectionFrame();
    m_frameTask.Move(0, 0, Width, CompanyWindowData::kTaskFrameHeight);
    m_frameDashB.Move(4200, 910, 10000, 7000);
    const QStringList items = {QStringLiteral("New Orders (OL)"), QStringLiteral("Pending Orders"),
                               QStringLiteral("Pending P.I. Confirmation"), QStringLiteral("Confirmed P.I."),
                               QStringLiteral("Open Tickets")};
    for (int i = 0; i < 5; ++i)
        FrameDBItem[size_t(i)].Caption = items[i];
    for (Frame* f : {&m_frameMenu, &m_frameSelAcct, &m_frameDashB, &m_frameTask, &m_frameInfo, &FrameMMenu,
                     &frameNewCompany, &FrameAdvance, &Framepw})
        f->Visible = false;
    setUpReportFrames();
}

frmcname::~frmcname() = default;

void frmcname::Form_Load()
{
    Session& s = m_app.session;
    ContextIDs_QRC::SetHelpFile(s);
    // Until a company is opened the window keeps its own colours, unless the start-up settings
    // chose the light scheme.
    if (s.CompanyWindow.lightScheme)
        wearColourScheme();
    cmbcname.Clear();
    cmbcnameData.clear();
    cmbcnameText.clear();
    frameNewCompany.Visible = false;
    Framepw.Visible = false;
    for (Control* c : {&cmdedit, &cmddel, &cmdOkAcct, &cmdutility})
        c->Enabled = false;
    cmdutility.Visible = UtilityWindowExists();
    InitSelectCompany();

    cmbEvaluation.Clear();
    cmbEvaluationData.clear();
    const QList<QPair<QString, int>> valuations = {{QStringLiteral("At Avg Pur Cost"), 1}, {QStringLiteral("FIFO"), 2},
                                                   {QStringLiteral("Std. Cost Price"), 4}, {QStringLiteral("Std. Sale Price"), 5}};
    for (const auto& [caption, data] : valuations) {
        cmbEvaluation.AddItem(caption);
        cmbEvaluationData << data;
    }
    cmbBackup.Clear();
    for (const char* period : {"OnDataUpdate", "Hourly", "Daily", "Weekly", "Monthly"})
        cmbBackup.AddItem(QString::fromLatin1(period));
    emit changed();
}

void frmcname::Form_Activate()
{
    Maximised = true;
    m_app.forms.CurrentForm = Name();
    PlaceFrames();
    if (FrameCompany.Visible) {
        m_app.mdi.RefreshToolBar(QStringLiteral("SelectCo"), 0);
    } else if (m_frameMenu.Visible || m_frameSelAcct.Visible) {
        try {
            m_app.mdi.RefreshToolBar(QStringLiteral("MainMenu"), 0);
        } catch (const DbError&) {
            // A failing step of the activation is passed over.
        }
    }
    focusShownFrame();
    emit changed();
}

void frmcname::focusShownFrame()
{
    if (FrameCompany.Visible) {
        cmbcname.SetFocus();
    } else if (m_frameSelAcct.Visible) {
        setFocusedControl(QStringLiteral("TxtLAcctSel"));
    } else if (m_frameMenu.Visible) {
        setFocusedControl(cmdMenuControl(menuButtonLastUsed()));
    }
}

void frmcname::wearColourScheme()
{
    const Session& s = m_app.session;
    if (!s.SchemeBackColor.isValid())
        return;
    WindowBackColor = s.SchemeBackColor;
    WindowForeColor = s.SchemeForeColor;
    m_frameInfo.BackColor = WindowBackColor;
    m_frameInfo.ForeColor = WindowForeColor;
    m_frameMenu.BackColor = s.SchemeBackColor;
    FrameCompany.BackColor = WindowBackColor;
    FrameButton.BackColor = WindowBackColor;
    for (Label& label : lblSelCo)
        label.ForeColor = s.SchemeForeColor;
}

void frmcname::InitSelectCompany()
{
    Session& s = m_app.session;
    FrameCompany.Visible = true;
    // Back on the company selection the keyboard is in the company box, as the activation
    // puts it.
    cmbcname.SetFocus();
    m_frameMenu.Visible = false;
    m_frameInfo.Visible = false;
    m_frameDashB.Visible = false;
    m_frameTask.Visible = false;
    closeSelectionFrames();
    clearReportFrames();
    m_app.mdi.Caption = m_titleBeforeCompany.value_or(m_app.mdi.Tag);
    m_titleBeforeCompany.reset();
    setCaption(QString());
    m_app.mdi.RefreshToolBar(QStringLiteral("SelectCo"), 0);
    m_app.mdi.setLblBackupVisible(false);
    m_app.mdi.ImgRefreshImage = MDI::kImgRefreshIdle;
    m_app.mdi.ImgRefreshTag.clear();
    FinanceYearRow.reset();

    // A lost catalogue connection is opened again once, and the list read again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            const bool any = s.ServerConnection.isOpen()
                && s.ServerConnection.exists(QStringLiteral("SELECT 1 FROM FinanceYear"));
            if (!any) {
                cmddel.Enabled = false;
                cmdedit.Enabled = false;
            }
            FillCompanyList(s.HCAttached, s.HCCompanyName);
            break;
        } catch (const DbError& e) {
            if (attempt == 0 && e.kind() == DbError::Kind::ConnectionLost) {
                try {
                    if (Modulemetro::ReconnectDB(s, m_app.ui, s.ServerConnection))
                        continue;
                } catch (const DbError&) {
                }
                break;
            }
            m_app.ui.Message(e.message());
            break;
        }
    }
    emit changed();
}

void frmcname::SetCompanyButtons()
{
    const Session& s = m_app.session;
    if (s.CurrentUserID == 0)
        return;
    for (Control* c : {&cmdAdd, &cmdedit, &cmddel, &cmdutility}) {
        c->Visible = false;
        c->Enabled = false;
    }
    const int group = s.CurrentUserGroup;
    cmdedit.Visible = cmdedit.Enabled = CompanyButtonRights::MayEdit(group);
    for (Control* c : {&cmdAdd, &cmddel})
        c->Visible = c->Enabled = CompanyButtonRights::MayAddDeleteAndUseUtilities(group);
    // A button whose window does not exist yet would do nothing: it stays hidden until then.
    cmdutility.Visible = cmdutility.Enabled =
        CompanyButtonRights::MayAddDeleteAndUseUtilities(group) && UtilityWindowExists();
}

bool frmcname::UtilityWindowExists() const
{
    return m_app.forms.isRegistered(kUtilityForm);
}

void frmcname::TakeCompanyWindowData()
{
    const CompanyWindowData& w = m_app.session.CompanyWindow;
    FrameMnuBtn.Tag.clear();
    m_frameTask.Move(0, 0, Width, CompanyWindowData::kTaskFrameHeight);
    m_frameTask.Visible = w.taskPanelVisible;
    m_frameDashB.Visible = w.dashboardVisible;
    if (w.timerBackupEnabled)
        m_timerBackup = true;
    // An opened company's scheme, light or teal, colours the window.
    wearColourScheme();
}

const CompanyWindowData& frmcname::CompanyWindowInfo() const
{
    return m_app.session.CompanyWindow;
}

bool frmcname::ImgRefreshVisible() const
{
    return m_app.session.CompanyWindow.refreshImageVisible;
}

bool frmcname::Form_QueryUnload()
{
    return true;
}

void frmcname::Form_Unload()
{
    // Closing the company window ends the program: the HC company leaves the catalogue, and
    // the scratch files go.
    releaseHCCompany();
    Session& s = m_app.session;
    s.LocalConnection.close();
    if (!s.RepDataFile.isEmpty())
        QFile::remove(s.RepDataFile);
    m_scratchLock.reset();
    removeLeftoverScratchFiles(false);
    m_app.forms.CurrentForm = MDI::kFormName;
    FinanceYearRow.reset();
    endProgram();
}

void frmcname::endProgram()
{
    ProgramEnding = true;
    if (EndProgram)
        EndProgram();
}

void frmcname::releaseHCCompany()
{
    Session& s = m_app.session;
    const QString path = QDir(s.DataFolder).filePath(QStringLiteral("HC"));
    if (s.DataFolder.isEmpty() || !QFileInfo(path).isFile())
        return;
    QString text;
    QString error;
    if (!TextFile::read(path, text, error))
        return;
    QStringList lines = text.split(u'\n');
    for (QString& l : lines)
        if (l.endsWith(u'\r'))
            l.chop(1);
    while (lines.size() < 3)
        lines << QString();
    if (lines[0].isEmpty() || lines[1].isEmpty() || lines[2].isEmpty())
        return;
    // The login only ever used a database that was there already: nothing was attached to
    // the server, so nothing is detached; the company's catalogue rows go.
    s.CompanyConnection.close();
    try {
        DbTransaction t(s.ServerConnection);
        s.ServerConnection.exec(QStringLiteral("DELETE FROM FYear WHERE CCode IN (SELECT CCode FROM FinanceYear WHERE CName = ?)"),
                                {lines[0]});
        s.ServerConnection.exec(QStringLiteral("DELETE FROM FinanceYear WHERE CName = ?"), {lines[0]});
        t.commit();
    } catch (const DbError& e) {
        m_app.ui.Message(e.message());
    }
}

bool frmcname::runCommand(const QString& initName, const QVariantList& args)
{
    static const CommandMethods<frmcname> methods{
        {"InitSummary", &frmcname::InitSummary},
        {"InitMMenu", &frmcname::InitMMenu},
        {"InitSelectCompany", &frmcname::InitSelectCompany},
        {"InitSelectDate", &frmcname::InitSelectDate},
        {"ExitCompany", &frmcname::ExitCompany},
        {"CInfo_Refresh", &frmcname::CInfo_Refresh},
        {"SetWorkingDates", &frmcname::SetWorkingDates},
        {"poplstfyear", &frmcname::poplstfyear},
        {"PressKey", &frmcname::PressKey},
        {"PrintBarCodeLabel", &frmcname::PrintBarCodeLabel},
    };
    return methods.run(*this, initName, args);
}

QVariant frmcname::controlValue(const QString& control, const QString& property) const
{
    const QString c = control.toLower();
    const QString p = property.toLower();
    if (QVariant value; selectionControlValue(c, p, value))
        return value;
    if (c == u"framedate" && p == u"tag")
        return FrameDate.Tag;
    if (c == u"lblselco(0)" && p == u"caption")
        return lblSelCo[0].Caption;
    if (c == u"lblselco(0)" && p == u"tag")
        return lblSelCo[0].Tag;
    if (c == u"frameselacct" && p == u"tag")
        return m_frameSelAcct.Tag;
    if (c == u"framemnubtn" && p == u"tag")
        return FrameMnuBtn.Tag;
    return {};
}

bool frmcname::setControlValue(const QString& control, const QString& property, const QVariant& value)
{
    const QString c = control.toLower();
    const QString p = property.toLower();
    if (setSelectionControlValue(c, p, value))
        return true;
    if (c == u"framedate" && p == u"tag") {
        FrameDate.Tag = value.toString();
        return true;
    }
    if (c == u"frameselacct" && p == u"tag") {
        m_frameSelAcct.Tag = value.toString();
        return true;
    }
    if (c == u"framemnubtn" && p == u"tag") {
        FrameMnuBtn.Tag = value.toString();
        return true;
    }
    return false;
}
