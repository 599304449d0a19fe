#include "platform/FormRegistry.h"

#include "platform/Ui.h"

void FormRegistry::registerForm(const QString& name, Factory factory)
{
    m_factories[name.toLower()] = std::move(factory);
}

bool FormRegistry::isRegistered(const QString& name) const
{
    return m_factories.count(name.toLower()) > 0;
}

FormModel* FormRegistry::find(const QString& name) const
{
    const auto it = m_loaded.find(name.toLower());
    return it == m_loaded.end() ? nullptr : it->second.get();
}

QStringList FormRegistry::loadedNames() const
{
    QStringList names;
    for (const auto& [key, form] : m_loaded)
        names << form->Name();
    return names;
}

FormModel* FormRegistry::load(const QString& name)
{
    if (FormModel* f = find(name))
        return f;
    const auto factory = m_factories.find(name.toLower());
    if (factory == m_factories.end())
        return nullptr;
    std::unique_ptr<FormModel> form = factory->second();
    FormModel* raw = form.get();
    m_loaded[name.toLower()] = std::move(form);
    raw->Form_Load();
    return raw;
}

FormModel* FormRegistry::show(const QString& name, bool modal)
{
    FormModel* f = load(name);
    if (f)
        m_ui.ShowForm(*f, modal);
    return f;
}

void FormRegistry::hide(const QString& name)
{
    if (FormModel* f = find(name))
        m_ui.HideForm(*f);
}

bool FormRegistry::unload(const QString& name)
{
    const auto it = m_loaded.find(name.toLower());
    if (it == m_loaded.end())
        return true;
    FormModel& f = *it->second;
    if (!f.Form_QueryUnload())
        return false;
    f.Form_Unload();
    m_ui.CloseForm(f);
    if (CurrentForm.compare(name, Qt::CaseInsensitive) == 0)
        CurrentForm.clear();
    // The model goes after its view, which may still read it while closing.
    m_loaded.erase(it);
    return true;
}
