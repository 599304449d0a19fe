#pragma once

#include <QLabel>

// A label that works as a command: it reports clicks and double-clicks, and shows a
// single-line border while the mouse button is down on it, as long as it has text.
class ClickLabel final : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // The command text with "&" before its access letter ("&&" for an ampersand): shown
    // with that letter underlined.
    void setCaption(const QString& caption);
    QString caption() const { return m_caption; }

signals:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void setPressed(bool pressed);

    QString m_caption;
    bool m_pressed = false;
    bool m_doubleClicking = false;
};
