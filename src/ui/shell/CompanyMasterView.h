#pragma once

#include <QDialog>

class CompanyMaster;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

// The "Edit Company" window on screen: the company's particulars, the messaging login (its
// key box always empty, for a new key only) and the list of companies for the
// multi-company reports with a tick each. Typing reaches the model as it happens, Save and
// Cancel are the model's, and the focus follows the model's.
class CompanyMasterView final : public QDialog {
    Q_OBJECT

public:
    explicit CompanyMasterView(CompanyMaster& model, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    void refresh();
    void followFocus(const QString& controlName);

    CompanyMaster& m_model;
    bool m_refreshing = false;
    QLineEdit* m_name = nullptr;
    QPlainTextEdit* m_address = nullptr;
    QLineEdit* m_shortName = nullptr;
    QLineEdit* m_place = nullptr;
    QComboBox* m_state = nullptr;
    QLineEdit* m_gstin = nullptr;
    QLineEdit* m_tin = nullptr;
    QLineEdit* m_ecc = nullptr;
    QLineEdit* m_string = nullptr;
    QCheckBox* m_excise = nullptr;
    QLineEdit* m_ewbUser = nullptr;
    QLineEdit* m_ewbKey = nullptr;
    QCheckBox* m_forgetKey = nullptr;
    QListWidget* m_multiComp = nullptr;
};
