#pragma once

#include <QLineEdit>

class CompanyPasswordBox;

// The company password box on screen: a masked line whose keys go to the model first.
class CompanyPasswordEdit final : public QLineEdit {
    Q_OBJECT

public:
    CompanyPasswordEdit(CompanyPasswordBox& model, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void refresh();

    CompanyPasswordBox& m_model;
};
