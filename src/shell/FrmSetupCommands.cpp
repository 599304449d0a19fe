#include "shell/FrmSetupCommands.h"

#include "core/App.h"
#include "platform/Frame.h"
#include "shell/CommandMethods.h"
#include "shell/CompanyWindow.h"
#include "shell/frmcname.h"
#include "shell/MDI.h"
#include "shell/RunMenuCommand.h"

void FrmSetupCommands::Register(App& app)
{
    app.forms.registerForm(MastersWindow::kFormName, [&app] { return std::make_unique<FrmSetupCommands>(app); });
}

bool FrmSetupCommands::runCommand(const QString& initName, const QVariantList& args)
{
    static const CommandMethods<FrmSetup> methods{
        {"SetMenuID", &FrmSetup::SetMenuID},
        {"InitSelect", &FrmSetup::InitSelect},
        {"InitSelPop", &FrmSetup::InitSelPop},
        {"InitMasterSetup", &FrmSetup::InitMasterSetup},
        {"InitDspInBook", &FrmSetup::InitDspInBook},
        {"Features", &FrmSetup::Features},
        {"InitDate_Period", &FrmSetup::InitDate_Period},
        {"AcctGroup_Init", &FrmSetup::AcctGroup_Init},
        {"AcctGroup_Display", &FrmSetup::AcctGroup_Display},
        {"UnitConversion_Init", &FrmSetup::UnitConversion_Init},
        {"UnitConversion_Display", &FrmSetup::UnitConversion_Display},
    };
    return methods.run(*this, initName, args);
}

FrmSetup::MainArea FrmSetupCommands::MainWindowArea() const
{
    const MDI& mdi = app().mdi;
    MainArea area;
    area.width = mdi.ScreenWidth - MDI::kPicSideWidth;
    area.height = mdi.ScreenHeight - 2 * MDI::kBannerHeight;
    area.menuLeft = MDI::kPicSideWidth;
    area.menuTop = 2 * MDI::kBannerHeight;
    return area;
}

void FrmSetupCommands::PaintCompanyWindow(bool forMasters)
{
    auto* company = dynamic_cast<CompanyWindow*>(app().forms.find(CompanyWindow::kFormName));
    if (!company)
        return;
    if (forMasters) {
        m_infoColour = company->FrameInfo().BackColor;
        m_menuColour = company->FrameMenu().BackColor;
        company->FrameInfo().BackColor = Qt::white;
        company->FrameMenu().BackColor = Qt::white;
    } else {
        company->FrameInfo().BackColor = m_infoColour;
        company->FrameMenu().BackColor = m_menuColour;
    }
    company->FramesChanged();
}

void FrmSetupCommands::RunMenuCommand(const QString& command)
{
    Modulemetro::RunMenuCommand(app(), command, 0, 0, QString());
}

void FrmSetupCommands::CompanyInfoRefresh()
{
    if (auto* company = dynamic_cast<frmcname*>(app().forms.find(CompanyWindow::kFormName)))
        company->CInfo_Refresh();
}
