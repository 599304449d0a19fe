#include "shell/frmLogin.h"

#include "core/App.h"
#include "core/Connections.h"
#include "core/InstallationSettings.h"
#include "core/PathConfig.h"
#include "platform/FolderFile.h"
#include "platform/KeyCodes.h"
#include "platform/Registry.h"
#include "shell/CompanyWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

// Room the window needs around a frame, in twips.
constexpr int kBorderWidth = 250;
constexpr int kBorderHeight = 400;
constexpr int kFrameOffset = 50;

const QString kPathMark = QStringLiteral("path");

// The two colour schemes of the company window and the other main-menu windows.
const QColor kDefaultBack(0, 128, 128);
const QColor kDefaultFore(255, 255, 255);
const QColor kInactiveBorder(212, 208, 200);
const QColor kDarkGrey(64, 64, 64);

// "D:\Books\" and "/srv/books/" name the same folder as without the separator; the root
// stays the root.
QString withoutTrailingSeparator(const QString& folder)
{
    if (folder.size() > 1 && (folder.endsWith(u'\\') || folder.endsWith(u'/')))
        return folder.left(folder.size() - 1);
    return folder;
}

} // namespace

frmLogin::frmLogin(App& app, QString programFolder)
    : FormModel(QStringLiteral("frmLogin"))
    , m_app(app)
    , m_programFolder(programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : std::move(programFolder))
{
    CatalogueName = Modulemetro::kCatalogueName;
    m_frames = {&FrameLogin, &FrameServer, &FrameServerAdd, &FrameAuthCode};
    FrameServer.Caption = QStringLiteral("Server Setup");
    FrameServer.Visible = false;
    FrameServerAdd.Visible = false;
    FrameAuthCode.Visible = false;
    lstServer.Sorted = true;
    cmdServerSave.Enabled = false;
}

void frmLogin::Form_Load()
{
    if (m_app.session.CurrentUserName.isEmpty()) {
        InitLogin();
        return;
    }
    // Hosting a dialog over the company window: it turns white behind the dialog.
    LoginMode = false;
    setCompanyBackColor(Qt::white);
}

void frmLogin::InitLogin()
{
    Session& s = m_app.session;
    setCaption(QStringLiteral("Logon to SQL Server"));
    SetFrameVisibility();
    sizeToFrame(FrameLogin, kFrameLoginWidth, kFrameLoginHeight, Placement::CentredUpperThird);
    FrameLogin.Visible = true;

    s.DocFolder.clear();
    s.ReportsFolder.clear();
    s.LabelsFolder.clear();
    s.AddOnFolder.clear();
    s.DataFolder.clear();
    s.DBKind.clear();
    for (int i = 0; i < 2; ++i) {
        txtLogin[i].Text.clear();
        txtLogin[i].Tag.clear();
    }
    s.SchemeBackColor = kDefaultBack;
    s.SchemeForeColor = kDefaultFore;
    s.CompanyWindow.lightScheme = false;

    const PathConfig config = PathConfig::read(QDir(m_programFolder).filePath(QStringLiteral("path.config")));
    s.ReportsFolder = config.value(QStringLiteral("REP")).value_or(QString());
    s.AddOnFolder = config.value(QStringLiteral("ADD")).value_or(QString());
    s.DataFolder = withoutTrailingSeparator(config.value(QStringLiteral("LOC")).value_or(QString()));
    if (const auto server = config.value(QStringLiteral("SRV"))) {
        txtLogin[0].Text = *server;
        txtLogin[0].Tag = kPathMark;
    }
    if (const auto user = config.value(QStringLiteral("USR"))) {
        txtLogin[1].Text = *user;
        txtLogin[1].Tag = kPathMark;
    }
    if (config.value(QStringLiteral("BGR")) == QStringLiteral("LC")) {
        s.SchemeBackColor = kInactiveBorder;
        s.SchemeForeColor = kDarkGrey;
        // The company window wears it from its load on.
        s.CompanyWindow.lightScheme = true;
    }
    s.DBKind = config.value(QStringLiteral("DBT")).value_or(QString());

    // The program may be started from any folder: a relative data folder is the program's.
    if (s.DataFolder.isEmpty())
        s.DataFolder = m_programFolder;
    else if (QDir::isRelativePath(s.DataFolder))
        s.DataFolder = QDir(m_programFolder).filePath(s.DataFolder);
    if (s.ReportsFolder.isEmpty())
        s.ReportsFolder = s.DataFolder + QStringLiteral("/Reports");
    if (s.AddOnFolder.isEmpty())
        s.AddOnFolder = s.DataFolder + QStringLiteral("/_Add");

    if (txtLogin[0].Text.trimmed().isEmpty())
        txtLogin[0].Text = Registry::GetSetting(Registry::kApplication, QStringLiteral("Install"),
                                                QStringLiteral("ServerName"), Modulemetro::kLocalDbServer);
    if (txtLogin[1].Text.trimmed().isEmpty())
        txtLogin[1].Text = Registry::GetSetting(Registry::kApplication, QStringLiteral("Install"),
                                                QStringLiteral("UserID"), QStringLiteral("Velto"));
    txtLogin[2].Text.clear();
    LoginMode = true;
    emit changed();
}

void frmLogin::Form_Activate()
{
    if (FrameLogin.Visible)
        txtLogin[2].SetFocus();
    else if (FrameAuthCode.Visible)
        txtAuthCode.SetFocus();
}

bool frmLogin::Form_QueryUnload()
{
    if (!LoginMode)
        setCompanyBackColor(m_app.session.SchemeBackColor);
    return true;
}

void frmLogin::Form_Unload()
{
    if (!LoginMode)
        setCompanyBackColor(m_app.session.SchemeBackColor);
}

void frmLogin::setCompanyBackColor(const QColor& color)
{
    FormModel* form = m_app.forms.find(CompanyWindow::kFormName);
    if (!form)
        return;
    // The window's own colour goes as its "BackColor" property, which its menu-button frame
    // follows; the frames it shows through CompanyWindow are set directly.
    form->setProperty("BackColor", color);
    if (auto* company = dynamic_cast<CompanyWindow*>(form)) {
        company->FrameInfo().BackColor = color;
        company->FrameMenu().BackColor = color;
        company->FramesChanged();
    }
}

void frmLogin::sizeToFrame(const Frame& frame, int width, int height, Placement placement)
{
    Width = width + kBorderWidth;
    Height = height + kBorderHeight;
    for (Frame* f : {&FrameLogin, &FrameServer, &FrameAuthCode})
        if (f == &frame)
            f->Move(kFrameOffset, kFrameOffset, width, height);
    WindowPlacement = placement;
}

void frmLogin::focusBox(TextBox& box)
{
    box.SetFocus();
    box.SelectAll();
}

void frmLogin::closeWindow()
{
    // The window closes; whoever showed it unloads it, as the model must outlive the view's
    // last event.
    m_app.ui.CloseForm(*this);
}

void frmLogin::lblQS_DblClick()
{
    BusyPointer busy(m_app.ui);
    const QString tool = InstallationSettings::SupportToolName().trimmed();
    // The name comes from the settings: one that would reach outside the data folder is no
    // tool of ours.
    if (!FolderFile::isPlainName(tool + QStringLiteral(".zip")))
        return;
    const QString package = QDir(m_app.session.DataFolder).filePath(tool + QStringLiteral(".zip"));
    if (QFileInfo(package).isFile()) {
        m_app.ui.OpenExternally(package);
        return;
    }
    if (!m_app.ui.AskYesNo(QStringLiteral("'") + tool + QStringLiteral("' ,doesn't exist\nDo you want to Download it?"),
                           true))
        return;
    // The tool is fetched by the user from the download page, never run unseen by us.
    const QUrl address(InstallationSettings::DownloadAddress().trimmed(), QUrl::StrictMode);
    // Only a web address: the setting must not become a way to start a local program.
    if (!address.isValid() || (address.scheme() != u"https" && address.scheme() != u"http") || address.host().isEmpty()) {
        m_app.ui.Message(QStringLiteral("No download address is set for '%1'.").arg(tool), Ui::Icon::Information);
        return;
    }
    m_app.ui.OpenExternally(address.toString());
}

void frmLogin::SetFrameVisibility()
{
    for (Frame* f : m_frames)
        f->Visible = false;
}

void frmLogin::Init_AuthCode()
{
    SetFrameVisibility();
    setCaption(QStringLiteral("Auth. Code"));
    sizeToFrame(FrameAuthCode, kFrameAuthCodeWidth, kFrameAuthCodeHeight, Placement::CornerAtScreenCentre);
    txtAuthCode.Text.clear();
    FrameAuthCode.Visible = true;
    txtAuthCode.SetFocus();
    emit changed();
}

bool frmLogin::txtAuthCode_KeyDown(int keyCode, int shift)
{
    Q_UNUSED(shift);
    if (keyCode == KeyCodes::vbKeyReturn) {
        m_app.session.AuthCode = txtAuthCode.Text;
        closeWindow();
        return true;
    }
    if (keyCode == KeyCodes::vbKeyEscape) {
        closeWindow();
        return true;
    }
    return false;
}
