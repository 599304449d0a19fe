#pragma once

#include "platform/FocusScope.h"

#include <QString>

// A window of the program as a model without widgets: its name, caption, help topic,
// whether it shows, and the focus inside it (FocusScope). Its view binds to it and forwards
// the window's events to the handlers below; the model asks for its window to be shown,
// hidden or closed through the Ui service.
class FormModel : public FocusScope {
    Q_OBJECT

public:
    explicit FormModel(QString name, QObject* parent = nullptr)
        : FocusScope(parent), m_name(std::move(name))
    {
    }

    QString Name() const { return m_name; }
    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption)
    {
        if (caption == m_caption)
            return;
        m_caption = caption;
        emit captionChanged(caption);
    }
    // The tag the window itself carries (some windows keep their purpose there).
    QString Tag;
    int HelpContextID = 0;

    bool Visible() const { return m_visible; }
    // Set by the Ui as the window appears and goes.
    void setVisible(bool visible)
    {
        if (visible == m_visible)
            return;
        m_visible = visible;
        emit visibleChanged(visible);
    }

    // The window's events, forwarded by its view. A QueryUnload answering false keeps the
    // window open.
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual bool Form_QueryUnload() { return true; }
    virtual void Form_Unload() {}

signals:
    void captionChanged(const QString& caption);
    void visibleChanged(bool visible);

private:
    QString m_name;
    QString m_caption;
    bool m_visible = false;
};
