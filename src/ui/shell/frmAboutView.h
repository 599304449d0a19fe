#pragma once

#include <QDialog>

class FormModel;

// The about window: the program's name, what it is and its version, and an OK button.
class frmAboutView final : public QDialog {
    Q_OBJECT

public:
    explicit frmAboutView(FormModel& form, QWidget* parent = nullptr);
};
