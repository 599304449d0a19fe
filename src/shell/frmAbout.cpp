#include "shell/frmAbout.h"

#include "shell/MDI.h"

#include <QCoreApplication>

frmAbout::frmAbout() : FormModel(MDI::kAboutForm)
{
    setCaption(QStringLiteral("About VeltoERP"));
}

QString frmAbout::Description() const
{
    return MDI::kTitle;
}

QString frmAbout::Version() const
{
    return QCoreApplication::applicationVersion();
}
