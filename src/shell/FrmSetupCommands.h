#pragma once

#include "masters/FrmSetup.h"
#include "shell/CommandTarget.h"

#include <QColor>

struct App;

// The masters window as the shell opens it: the menu commands reach its set-up calls by name,
// and it is placed in the main window, changes the company window's colours while it is
// loaded and runs the main-menu commands of its master set-up list through the shell.
class FrmSetupCommands final : public FrmSetup, public CommandTarget {
    Q_OBJECT

public:
    explicit FrmSetupCommands(App& app) : FrmSetup(app) {}

    // Registers the window in the session's FormRegistry under its name.
    static void Register(App& app);

    bool runCommand(const QString& initName, const QVariantList& args) override;

    MainArea MainWindowArea() const override;
    void PaintCompanyWindow(bool forMasters) override;
    void RunMenuCommand(const QString& command) override;
    void CompanyInfoRefresh() override;

private:
    QColor m_infoColour;
    QColor m_menuColour;
};
