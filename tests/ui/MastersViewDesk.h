#pragma once

#include "core/App.h"
#include "masters/FrmSetup.h"
#include "platform/FormRegistry.h"
#include "shell/FrmSetupCommands.h"
#include "shell/MDI.h"
#include "shell/RunMenuCommand.h"
#include "support/CompanyFixture.h"
#include "ui/masters/FrmSetupView.h"

#include <QApplication>
#include <QTest>

#include <functional>
#include <memory>

// A company with one user who holds every right, and the masters window registered as the
// program registers it, so that a view test opens the window from its menu id through the
// menu dispatcher and works it on screen.
class MastersViewDesk {
public:
    static constexpr int kUser = 7;

    MastersViewDesk()
    {
        if (!company->ready())
            return;
        const Db& db = company->db();
        db.exec(QStringLiteral("INSERT INTO _QelUsers (UserID, UserName, UserGrp) VALUES (?, 'Ravi', 6)"), {kUser});
        db.exec(QStringLiteral("INSERT INTO USER_RIGHTS (UserID, MMID, Is_Save, Is_Update, Is_Delete, Is_Print, Is_View, "
                               "Dsp) SELECT ?, MMID, 'Y', 'Y', 'Y', 'Y', 'Y', 1 FROM _MConfig"),
                {kUser});
        session.CompanyConnection = db;
        session.CurrentUserName = QStringLiteral("RAVI");
        session.CurrentUserID = kUser;
        session.CurrentUserGroup = 6;
        session.GodownTerm = QStringLiteral("Store");
        forms = std::make_unique<FormRegistry>(company->ui());
        app = std::make_unique<App>(App{session, company->ui(), *forms, mdi});
        FrmSetupCommands::Register(*app);
    }

    bool ready() const { return app != nullptr; }

    // Runs the menu command; while the window is on screen, `use` works it.
    void runMenu(const QString& command, const std::function<void(FrmSetupView&, FrmSetup&)>& use)
    {
        bool shown = false;
        company->ui().onModal(MastersWindow::kFormName, [&](FormModel& form) {
            auto& window = static_cast<FrmSetup&>(form);
            FrmSetupView view(window);
            view.show();
            QApplication::setActiveWindow(&view);
            QVERIFY(QTest::qWaitForWindowActive(&view));
            shown = true;
            use(view, window);
        });
        Modulemetro::RunMenuCommand(*app, command);
        QVERIFY(shown);
    }

    // A picture of the window for a person to look at, when the run asks for one.
    static void grab(QWidget& view, const QString& name)
    {
        if (!qEnvironmentVariableIsEmpty("VELTO_GRAB_DIR"))
            view.grab().save(qEnvironmentVariable("VELTO_GRAB_DIR") + u'/' + name + QStringLiteral(".png"));
    }

    std::unique_ptr<CompanyFixture> company = std::make_unique<CompanyFixture>();
    Session session;
    std::unique_ptr<FormRegistry> forms;
    MDI mdi;
    std::unique_ptr<App> app;
};
