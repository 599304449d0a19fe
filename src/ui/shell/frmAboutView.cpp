#include "ui/shell/frmAboutView.h"

#include "shell/frmAbout.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

frmAboutView::frmAboutView(FormModel& form, QWidget* parent) : QDialog(parent)
{
    setObjectName(form.Name());
    auto& about = static_cast<frmAbout&>(form);
    auto* layout = new QVBoxLayout(this);

    auto* name = new QLabel(about.ProductName(), this);
    name->setObjectName(QStringLiteral("lblProduct"));
    QFont big = name->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    name->setFont(big);
    layout->addWidget(name);

    auto* description = new QLabel(about.Description(), this);
    description->setObjectName(QStringLiteral("lblDescription"));
    layout->addWidget(description);

    if (!about.Version().isEmpty()) {
        auto* version = new QLabel(QStringLiteral("Version ") + about.Version(), this);
        version->setObjectName(QStringLiteral("lblVersion"));
        layout->addWidget(version);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::close);
    layout->addWidget(buttons);
}
