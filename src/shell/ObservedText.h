#pragma once

#include <QString>

#include <functional>
#include <utility>

// A text that says when it changes: a window's caption that many places assign directly and
// whose view must follow. It reads and assigns as a QString.
class ObservedText final {
public:
    using Observer = std::function<void(const QString&)>;

    explicit ObservedText(QString text = {}) : m_text(std::move(text)) {}
    ObservedText(const ObservedText&) = delete;

    // Only one observer: the owner's change signal.
    void setObserver(Observer observer) { m_observer = std::move(observer); }

    ObservedText& operator=(const QString& text)
    {
        if (text == m_text)
            return *this;
        m_text = text;
        if (m_observer)
            m_observer(m_text);
        return *this;
    }
    // Takes the other's text, never its observer.
    ObservedText& operator=(const ObservedText& other) { return *this = other.m_text; }

    const QString& text() const { return m_text; }
    operator QString() const { return m_text; }

    friend bool operator==(const ObservedText& a, const QString& b) { return a.m_text == b; }
    friend bool operator==(const ObservedText& a, const ObservedText& b) { return a.m_text == b.m_text; }

private:
    QString m_text;
    Observer m_observer;
};
