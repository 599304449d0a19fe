#pragma once

#include "platform/CheckBox.h"
#include "platform/Db.h"
#include "platform/FormModel.h"
#include "platform/Frame.h"
#include "platform/ListBox.h"
#include "platform/TextBox.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

struct App;
class BusyPointer;

// The start-up window: the login frame (server, user and password), the list of known
// servers with the server login the program uses on each, and, once a user is logged in, a
// host of small dialog frames that other windows show modally (the authorisation code).
//
// The window does not end the program itself: Cancel, the list's Exit and a closed title bar
// close it without a login, and whoever showed it ends the program (LoggedIn() false).
class frmLogin final : public FormModel {
    Q_OBJECT

public:
    // Sizes of the frames in twips; the window is each frame's size plus its border.
    static constexpr int kFrameLoginWidth = 5175;
    static constexpr int kFrameLoginHeight = 2175;
    static constexpr int kFrameServerWidth = 5175;
    static constexpr int kFrameServerHeight = 4935;
    static constexpr int kFrameAuthCodeWidth = 3615;
    static constexpr int kFrameAuthCodeHeight = 735;

    // Where the view puts the window on its screen: centred with a third of the free height
    // above it, or with its top left corner at the screen's centre.
    enum class Placement { CentredUpperThird, CornerAtScreenCentre };

    // `programFolder` is where path.config is looked for; empty means the program's own.
    explicit frmLogin(App& app, QString programFolder = {});

    // --- Login frame ----------------------------------------------------------------------
    Frame FrameLogin{QStringLiteral("FrameLogin"), this};
    // 0 server, 1 user, 2 password (masked). A box set by path.config carries the tag "path".
    std::array<TextBox, 3> txtLogin{TextBox(QStringLiteral("txtLogin(0)"), this),
                                    TextBox(QStringLiteral("txtLogin(1)"), this),
                                    TextBox(QStringLiteral("txtLogin(2)"), this)};
    CheckBox chkWindows{QStringLiteral("chkWindows"), this};

    // --- Server list frame ----------------------------------------------------------------
    Frame FrameServer{QStringLiteral("FrameServer"), this};
    ListBox lstServer{QStringLiteral("lstServer"), this};
    // The add/edit box; its caption "ADD" or "EDIT" is what Save does.
    Frame FrameServerAdd{QStringLiteral("FrameServerAdd"), this};
    // 0 server, 1 user, 2 password (masked), 3 location code, 4 terminal id.
    std::array<TextBox, 5> txtServer{TextBox(QStringLiteral("txtServer(0)"), this),
                                     TextBox(QStringLiteral("txtServer(1)"), this),
                                     TextBox(QStringLiteral("txtServer(2)"), this),
                                     TextBox(QStringLiteral("txtServer(3)"), this),
                                     TextBox(QStringLiteral("txtServer(4)"), this)};
    Control cmdServerSave{QStringLiteral("cmdServer(1)"), this};

    // --- Authorisation-code frame ---------------------------------------------------------
    Frame FrameAuthCode{QStringLiteral("FrameAuthCode"), this};
    TextBox txtAuthCode{QStringLiteral("txtAuthCode"), this};

    // --- The window -----------------------------------------------------------------------
    int Width = 0;   // twips
    int Height = 0;
    Placement WindowPlacement = Placement::CentredUpperThird;
    // On while the window serves as the login window, off while it hosts a dialog frame.
    bool LoginMode = false;
    // The setup catalogue the login opens; tests give each run one of its own on a shared
    // server.
    QString CatalogueName;
    bool LoggedIn() const { return m_loggedIn; }

    // What the login hands over to: the main window is shown (MDI.Show) before the login
    // window closes. The database utility frame of the utility key belongs to the database
    // maintenance windows, which install it here; until then the key opens nothing.
    std::function<void()> ShowMainWindow;
    std::function<void()> SQLBD_GUI;
    // The time of a login attempt, which the delay after wrong passwords is measured by;
    // unset, the computer's clock.
    std::function<QDateTime()> Clock;

    // --- Events ---------------------------------------------------------------------------
    void Form_Load() override;
    void Form_Activate() override;
    bool Form_QueryUnload() override;
    void Form_Unload() override;

    void InitLogin();
    void lblQS_DblClick();

    // 0 Login, 1 Cancel.
    void CmdLogin_Click(int index);

    void lblServerSetup_Click() { ShowServerSetup(); }
    void ShowServerSetup();
    // 0 Add, 1 Save, 2 Exit.
    void cmdServer_Click(int index);
    void lstServer_DblClick();
    void lstServer_GotFocus();
    void lstServer_KeyDown(int keyCode, int shift);
    void chkWindows_Click();
    void chkWindows_KeyDown(int keyCode, int shift);
    void txtLogin_GotFocus(int index);
    // True when the key was taken and the box must not see it.
    bool txtLogin_KeyDown(int index, int keyCode, int shift);
    bool txtLogin_KeyPress(int index, int keyAscii);

    // The host window of dialog frames.
    void SetFrameVisibility();
    void Init_AuthCode();
    bool txtAuthCode_KeyDown(int keyCode, int shift);

    // Frames that other windows add to the host; SetFrameVisibility hides them with the rest.
    void registerFrame(Frame& frame) { m_frames << &frame; }

signals:
    // Anything the view shows may have changed.
    void changed();

private:
    App& m_app;
    QString m_programFolder;
    QList<Frame*> m_frames;
    bool m_loggedIn = false;
    bool m_templateChecked = false;

    void sizeToFrame(const Frame& frame, int width, int height, Placement placement);
    void focusBox(TextBox& box);
    void closeWindow();
    void setCompanyBackColor(const QColor& color);

    // The login's steps.
    bool checkUser(const QString& user, const QString& typed, std::optional<BusyPointer>& busy);
    bool isFirstUserOfNewCatalogue() const;
    bool setFirstPassword(const QString& user);
    void fillYearsOfOldCatalogue(bool catalogueLacksYears);
    bool catalogueLacksYears(const DbConnectionParams& server) const;
    bool takeInHCFile();
    bool registerHCCompany(const QString& name, const QString& dbName, const QString& from, const QString& to);
    bool findHCDatabase(const QString& dbName);
    void closingStep();

    // The local template file that holds the server list, brought up to date on first use;
    // nullopt when it cannot be opened.
    std::optional<Db> openServerList();
    void fillServerList();
    void utilityKey();
};
