#pragma once

#include "platform/FormModel.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

class Ui;

// The open windows of a session. Each window is one instance, created on first use by the
// factory its area registers under the window's name and kept until it is unloaded, so that
// windows can find each other by name. Until an area registers a window, asking for it gives
// nothing, and whoever asked does nothing.
class FormRegistry final {
public:
    using Factory = std::function<std::unique_ptr<FormModel>()>;

    explicit FormRegistry(Ui& ui) : m_ui(ui) {}

    void registerForm(const QString& name, Factory factory);
    bool isRegistered(const QString& name) const;

    // The loaded window of that name, or nullptr.
    FormModel* find(const QString& name) const;
    bool isLoaded(const QString& name) const { return find(name) != nullptr; }
    // The names of the loaded windows.
    QStringList loadedNames() const;
    // The window, created when it is not loaded; nullptr when no area provides it.
    FormModel* load(const QString& name);
    template <typename T> T* load(const QString& name) { return dynamic_cast<T*>(load(name)); }

    // Shows the window (loading it first); a modal one returns when it has closed.
    FormModel* show(const QString& name, bool modal = false);
    void hide(const QString& name);
    // Closes and forgets the window; false when its QueryUnload kept it open.
    bool unload(const QString& name);

    // The window last activated among the report, voucher, company and utility windows.
    QString CurrentForm;

private:
    Ui& m_ui;
    std::map<QString, Factory> m_factories;
    std::map<QString, std::unique_ptr<FormModel>> m_loaded;
};
