#include "ui/common/FormHost.h"

#include "platform/FormModel.h"
#include "ui/common/ButtonEnterKey.h"

#include <QCloseEvent>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

FormHost::FormHost(QObject* parent)
    : QObject(parent)
{
    ButtonEnterKey::install();
}

void FormHost::registerView(const QString& formName, ViewFactory factory)
{
    m_factories.insert(formName.toLower(), std::move(factory));
}

QWidget* FormHost::windowOf(const FormModel& form) const
{
    return m_windows.value(&form);
}

QWidget* FormHost::makeView(FormModel& form)
{
    const auto factory = m_factories.constFind(form.Name().toLower());
    if (factory == m_factories.constEnd())
        return nullptr;
    return (*factory)(form);
}

void FormHost::show(FormModel& form, bool modal, QWidget* dialogParent)
{
    QWidget* window = windowOf(form);
    if (!window) {
        QWidget* view = makeView(form);
        if (!view)
            return;
        if (modal) {
            auto* dialog = qobject_cast<QDialog*>(view);
            if (!dialog) {
                dialog = new QDialog(dialogParent);
                auto* layout = new QVBoxLayout(dialog);
                layout->setContentsMargins(0, 0, 0, 0);
                layout->addWidget(view);
            } else if (dialogParent) {
                dialog->setParent(dialogParent, dialog->windowFlags());
            }
            window = dialog;
        } else if (m_area) {
            window = m_area->addSubWindow(view);
        } else {
            window = view;
        }
        window->setWindowTitle(form.Caption());
        connect(&form, &FormModel::captionChanged, window, &QWidget::setWindowTitle);
        window->installEventFilter(this);
        m_windows.insert(&form, window);
    }
    form.setVisible(true);
    if (auto* dialog = qobject_cast<QDialog*>(window); dialog && modal) {
        dialog->exec();
        // A modal window's view goes when it closes; the model stays loaded for its caller.
        m_windows.remove(&form);
        form.setVisible(false);
        dialog->deleteLater();
        return;
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void FormHost::hide(FormModel& form)
{
    if (QWidget* w = windowOf(form))
        w->hide();
    form.setVisible(false);
}

void FormHost::close(FormModel& form)
{
    QPointer<QWidget> w = m_windows.take(&form);
    form.setVisible(false);
    if (!w)
        return;
    m_closing = true;
    if (auto* dialog = qobject_cast<QDialog*>(w.data()))
        dialog->done(QDialog::Rejected);
    else
        w->close();
    m_closing = false;
    w->deleteLater();
}

void FormHost::bringToFront(FormModel& form)
{
    if (QWidget* w = windowOf(form)) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w); sub && m_area)
            m_area->setActiveSubWindow(sub);
        w->raise();
        w->activateWindow();
    }
}

bool FormHost::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close && !m_closing) {
        for (auto it = m_windows.begin(); it != m_windows.end(); ++it) {
            if (it.value() != watched)
                continue;
            FormModel* form = const_cast<FormModel*>(it.key());
            // A modal window ends its dialog when the form lets it; its caller then reads the
            // form and unloads it.
            if (auto* dialog = qobject_cast<QDialog*>(it.value().data()); dialog && dialog->isModal()) {
                if (form->Form_QueryUnload())
                    return false;
                event->ignore();
                return true;
            }
            // A child window: the model's owner decides, and closes it through close().
            event->ignore();
            if (m_closeHandler)
                m_closeHandler(*form);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
