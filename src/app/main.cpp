#include "MDI.h"
#include "MDIView.h"
#include "QtUi.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Brelvok"));
    QApplication::setApplicationName(QStringLiteral("VeltoERP"));
    QApplication::setApplicationDisplayName(QStringLiteral("VeltoERP"));

    QtUi ui;
    MDI mdi;
    MDIView window(mdi, ui);
    window.showMaximized();
    return app.exec();
}
