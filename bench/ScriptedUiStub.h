#pragma once

#include "platform/Ui.h"

// A Ui that says nothing, for timing work that may talk to the user.
class SilentUi final : public Ui {
public:
    void Message(const QString&, Icon, const QString&) override {}
    Answer Ask(const QString&, Buttons, Answer a, Icon, const QString&) override { return a; }
    std::optional<QString> InputText(const QString&, const QString&, const QString&, bool) override { return std::nullopt; }
    QString ChooseOpenFile(const QString&, const QString&, const QString&) override { return {}; }
    QString ChooseSaveFile(const QString&, const QString&, const QString&) override { return {}; }
    QString ChooseFolder(const QString&, const QString&) override { return {}; }
    bool OpenExternally(const QString&) override { return false; }
    void Beep() override {}
    void SetBusy(bool) override {}
    void ShowStatusBar(bool) override {}
    void SetStatusText(const QString&, int) override {}
    void ShowProgress(int, int) override {}
    void SetProgress(int) override {}
    void HideProgress() override {}
    void ShowForm(FormModel&, bool) override {}
    void HideForm(FormModel&) override {}
    void CloseForm(FormModel&) override {}
    void BringToFront(FormModel&) override {}
};
