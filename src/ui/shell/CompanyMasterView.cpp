#include "ui/shell/CompanyMasterView.h"

#include "shell/CompanyMaster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit* lineBox(const TextBox& model, int maxLength, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(model.Name());
    e->setMaxLength(maxLength);
    return e;
}

void setText(QLineEdit* e, const QString& text)
{
    if (e->text() != text)
        e->setText(text);
}

} // namespace

CompanyMasterView::CompanyMasterView(CompanyMaster& model, QWidget* parent) : QDialog(parent), m_model(model)
{
    setObjectName(model.Name());
    setWindowTitle(model.Caption());
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    // The lengths are those the company's row keeps.
    m_name = lineBox(model.txtName, 70, this);
    m_address = new QPlainTextEdit(this);
    m_address->setObjectName(model.txtAddress.Name());
    m_address->setTabChangesFocus(true);
    m_address->setFixedHeight(m_address->fontMetrics().lineSpacing() * 4 + 12);
    m_shortName = lineBox(model.txtShortName, 50, this);
    m_place = lineBox(model.txtPlace, 50, this);
    m_state = new QComboBox(this);
    m_state->setObjectName(model.cmbState.Name());
    m_state->addItems(model.cmbState.Items);
    m_gstin = lineBox(model.txtGSTIN, 15, this);
    m_tin = lineBox(model.txtTIN, 30, this);
    m_ecc = lineBox(model.txtECC, 30, this);
    m_string = lineBox(model.txtString, 150, this);
    m_excise = new QCheckBox(QStringLiteral("Excise registers are kept"), this);
    m_excise->setObjectName(model.chkExcise.Name());
    m_ewbUser = lineBox(model.txtEwbUser, 50, this);
    m_ewbKey = lineBox(model.txtEwbKey, 100, this);
    m_ewbKey->setEchoMode(QLineEdit::Password);
    m_forgetKey = new QCheckBox(QStringLiteral("Forget the stored key"), this);
    m_forgetKey->setObjectName(model.chkForgetEwbKey.Name());
    m_multiComp = new QListWidget(this);
    m_multiComp->setObjectName(model.lstMultiComp.Name());

    form->addRow(QStringLiteral("Company Name :"), m_name);
    form->addRow(QStringLiteral("Address :"), m_address);
    form->addRow(QStringLiteral("Short Name :"), m_shortName);
    form->addRow(QStringLiteral("Place :"), m_place);
    form->addRow(QStringLiteral("State :"), m_state);
    form->addRow(QStringLiteral("GSTIN :"), m_gstin);
    form->addRow(QStringLiteral("TIN :"), m_tin);
    form->addRow(QStringLiteral("ECC :"), m_ecc);
    form->addRow(QStringLiteral("Invoice Foot Line :"), m_string);
    form->addRow(QString(), m_excise);
    form->addRow(QStringLiteral("e-Way Bill / Messaging User :"), m_ewbUser);
    form->addRow(QStringLiteral("e-Way Bill / Messaging Key :"), m_ewbKey);
    form->addRow(QString(), m_forgetKey);
    form->addRow(QStringLiteral("Multi-Company Reports with :"), m_multiComp);

    auto* buttons = new QDialogButtonBox(this);
    auto* save = buttons->addButton(QStringLiteral("&Save"), QDialogButtonBox::AcceptRole);
    save->setObjectName(model.cmdSave.Name());
    auto* cancel = buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(model.cmdCancel.Name());
    for (QPushButton* b : {save, cancel}) {
        b->setAutoDefault(false);
        b->installEventFilter(this);
    }
    layout->addWidget(buttons);
    connect(save, &QPushButton::clicked, this, [this] { m_model.cmdSave_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { m_model.cmdCancel_Click(); });

    const auto bind = [this](QLineEdit* e, TextBox& box) {
        connect(e, &QLineEdit::textEdited, this, [&box](const QString& text) { box.Text = text; });
    };
    bind(m_name, model.txtName);
    bind(m_shortName, model.txtShortName);
    bind(m_place, model.txtPlace);
    bind(m_gstin, model.txtGSTIN);
    bind(m_tin, model.txtTIN);
    bind(m_ecc, model.txtECC);
    bind(m_string, model.txtString);
    bind(m_ewbUser, model.txtEwbUser);
    bind(m_ewbKey, model.txtEwbKey);
    connect(m_address, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_refreshing)
            m_model.txtAddress.Text = m_address->toPlainText();
    });
    connect(m_state, &QComboBox::activated, this, [this](int index) { m_model.cmbState.ListIndex = index; });
    connect(m_excise, &QCheckBox::toggled, this, [this](bool on) { m_model.chkExcise.Value = on; });
    connect(m_forgetKey, &QCheckBox::toggled, this, [this](bool on) { m_model.chkForgetEwbKey.Value = on; });
    connect(m_multiComp, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        const int row = m_multiComp->row(item);
        if (!m_refreshing && row >= 0 && row < m_model.MultiComp.size())
            m_model.MultiComp[row].selected = item->checkState() == Qt::Checked;
    });

    // The model keeps which box has the focus; the boxes report it, and follow its choice.
    for (QWidget* w : {static_cast<QWidget*>(m_name), static_cast<QWidget*>(m_address), static_cast<QWidget*>(m_shortName),
                       static_cast<QWidget*>(m_place), static_cast<QWidget*>(m_state), static_cast<QWidget*>(m_gstin),
                       static_cast<QWidget*>(m_tin), static_cast<QWidget*>(m_ecc), static_cast<QWidget*>(m_string),
                       static_cast<QWidget*>(m_excise), static_cast<QWidget*>(m_ewbUser), static_cast<QWidget*>(m_ewbKey),
                       static_cast<QWidget*>(m_forgetKey), static_cast<QWidget*>(m_multiComp)})
        w->installEventFilter(this);
    connect(&m_model, &CompanyMaster::changed, this, &CompanyMasterView::refresh);
    connect(&m_model, &FocusScope::focusChanged, this, &CompanyMasterView::followFocus);
    refresh();
    followFocus(m_model.focusedControl());
}

void CompanyMasterView::refresh()
{
    m_refreshing = true;
    const CompanyMaster& m = m_model;
    setText(m_name, m.txtName.Text);
    if (m_address->toPlainText() != m.txtAddress.Text)
        m_address->setPlainText(m.txtAddress.Text);
    setText(m_shortName, m.txtShortName.Text);
    setText(m_place, m.txtPlace.Text);
    m_state->setCurrentIndex(m.cmbState.ListIndex);
    setText(m_gstin, m.txtGSTIN.Text);
    setText(m_tin, m.txtTIN.Text);
    setText(m_ecc, m.txtECC.Text);
    setText(m_string, m.txtString.Text);
    m_excise->setChecked(m.chkExcise.Value);
    setText(m_ewbUser, m.txtEwbUser.Text);
    setText(m_ewbKey, m.txtEwbKey.Text);
    m_ewbKey->setPlaceholderText(m.EwbKeyStored() ? QStringLiteral("a key is stored: type a new one to replace it")
                                                  : QString());
    m_forgetKey->setEnabled(m.EwbKeyStored());
    m_forgetKey->setChecked(m.chkForgetEwbKey.Value);
    if (m_multiComp->count() != m.MultiComp.size()) {
        m_multiComp->clear();
        for (const CompanyMaster::OtherCompany& other : m.MultiComp) {
            auto* item = new QListWidgetItem(other.name + QStringLiteral("  ") + other.years, m_multiComp);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        }
    }
    for (int i = 0; i < m_multiComp->count(); ++i)
        m_multiComp->item(i)->setCheckState(m.MultiComp[i].selected ? Qt::Checked : Qt::Unchecked);
    m_refreshing = false;
}

void CompanyMasterView::followFocus(const QString& controlName)
{
    if (QWidget* target = findChild<QWidget*>(controlName); target && !target->hasFocus())
        target->setFocus();
}

bool CompanyMasterView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && !m_refreshing && !watched->objectName().isEmpty())
        m_model.setFocusedControl(watched->objectName());
    // Enter moves on to the next box, as in the program's other forms; in the address it
    // starts a new line.
    if (event->type() == QEvent::KeyPress && watched != m_address && qobject_cast<QLineEdit*>(watched)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CompanyMasterView::reject()
{
    // Escape and the title bar's close are the model's Cancel.
    m_model.cmdCancel_Click();
}
