#include "core/App.h"
#include "core/InstallationSettings.h"
#include "platform/SecretBox.h"
#include "shell/CompanyMaster.h"
#include "shell/frmcname.h"
#include "shell/frmLogin.h"
#include "shell/FrmSetupCommands.h"
#include "shell/MDI.h"
#include "ui/common/QtUi.h"
#include "ui/masters/FrmSetupView.h"
#include "ui/shell/CompanyMasterView.h"
#include "ui/shell/frmcnameView.h"
#include "ui/shell/frmLoginView.h"
#include "ui/shell/MDIView.h"

#include <QApplication>
#include <QScreen>

#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Brelvok"));
    QApplication::setApplicationName(QStringLiteral("VeltoERP"));
    QApplication::setApplicationDisplayName(QStringLiteral("VeltoERP"));
    QApplication::setApplicationVersion(QStringLiteral(VELTO_VERSION));

    // The installation's key, for the secrets every operator reads, is where its settings
    // say; the operator's own key needs no setting.
    if (const QString keyFile = InstallationSettings::InstallationKeyFile(); !keyFile.isEmpty())
        SecretBox::setInstallationKeyFile(keyFile);

    QtUi ui;
    Session session;
    FormRegistry forms(ui);
    MDI mdi;
    App velto{session, ui, forms, mdi};
    mdi.setApp(velto);

    // The start-up window, and later the host of small dialogs that other windows show.
    forms.registerForm(QStringLiteral("frmLogin"), [&velto] { return std::make_unique<frmLogin>(velto); });
    ui.forms().registerView(QStringLiteral("frmLogin"),
                            [](FormModel& f) { return new frmLoginView(static_cast<frmLogin&>(f)); });

    // The company window: the main window's one permanent child, shown on its first
    // activation. Closing it ends the program.
    forms.registerForm(CompanyWindow::kFormName, [&velto] { return std::make_unique<frmcname>(velto); });
    ui.forms().registerView(CompanyWindow::kFormName,
                            [](FormModel& f) { return new frmcnameView(static_cast<frmcname&>(f)); });
    // Its "Edit Company" window.
    ui.forms().registerView(CompanyMaster::kFormName,
                            [](FormModel& f) { return new CompanyMasterView(static_cast<CompanyMaster&>(f)); });
    // The masters window, which the menu commands and the voucher windows open by name.
    FrmSetupCommands::Register(velto);
    ui.forms().registerView(MastersWindow::kFormName,
                            [](FormModel& f) { return new FrmSetupView(static_cast<FrmSetup&>(f)); });
    // A child window closed on screen is unloaded, which its model may refuse.
    ui.forms().setCloseHandler([&forms](FormModel& f) { forms.unload(f.Name()); });

    // The login comes first; the main window appears as it succeeds, and the program ends
    // when the login window closes without a login.
    std::unique_ptr<MDIView> window;
    auto* login = forms.load<frmLogin>(QStringLiteral("frmLogin"));
    login->ShowMainWindow = [&] {
        if (!window) {
            window = std::make_unique<MDIView>(mdi, ui);
            // Without a window manager a maximise request is ignored; the screen's size
            // still gives the main window its room.
            if (const QScreen* screen = window->screen())
                window->setGeometry(screen->availableGeometry());
        }
        window->showMaximized();
    };
    forms.show(QStringLiteral("frmLogin"), true);
    const bool loggedIn = login->LoggedIn();
    forms.unload(QStringLiteral("frmLogin"));
    if (!loggedIn)
        return 0;
    return app.exec();
}
