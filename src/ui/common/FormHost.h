#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class FormModel;
#include <QMdiArea>
#include <QWidget>

// Puts the forms' views on screen: a child window of the main window's area, or a modal
// dialog. Each area registers a view maker under its form's name; a form without one shows
// nothing. A close asked for on screen goes back to the model's owner (the close handler),
// which may refuse it.
class FormHost final : public QObject {
    Q_OBJECT

public:
    using ViewFactory = std::function<QWidget*(FormModel&)>;
    using CloseHandler = std::function<void(FormModel&)>;

    // The keyboard rules every window of the program follows come with the host.
    explicit FormHost(QObject* parent = nullptr);

    void registerView(const QString& formName, ViewFactory factory);
    void setArea(QMdiArea* area) { m_area = area; }
    void setCloseHandler(CloseHandler handler) { m_closeHandler = std::move(handler); }

    void show(FormModel& form, bool modal, QWidget* dialogParent);
    void hide(FormModel& form);
    void close(FormModel& form);
    void bringToFront(FormModel& form);
    // The window (sub-window or dialog) that holds a form's view, or nullptr.
    QWidget* windowOf(const FormModel& form) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeView(FormModel& form);

    QHash<QString, ViewFactory> m_factories;
    QHash<const FormModel*, QPointer<QWidget>> m_windows;
    QPointer<QMdiArea> m_area;
    CloseHandler m_closeHandler;
    bool m_closing = false;
};
