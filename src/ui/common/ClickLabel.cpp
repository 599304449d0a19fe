#include "ui/common/ClickLabel.h"

#include <QMouseEvent>

#include <utility>

namespace {

// "&F10: SetPrint" shows as "F10: SetPrint" with the F underlined.
QString mnemonicHtml(const QString& caption)
{
    QString html;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        if (c == u'&' && i + 1 < caption.size()) {
            const QChar next = caption.at(++i);
            const QString escaped = QString(next).toHtmlEscaped();
            html += next == u'&' ? escaped : QStringLiteral("<u>") + escaped + QStringLiteral("</u>");
        } else {
            html += QString(c).toHtmlEscaped();
        }
    }
    return html;
}

} // namespace

void ClickLabel::setCaption(const QString& caption)
{
    m_caption = caption;
    if (caption.contains(u'&')) {
        setTextFormat(Qt::RichText);
        setText(mnemonicHtml(caption));
    } else {
        setTextFormat(Qt::PlainText);
        setText(caption);
    }
    if (caption.isEmpty())
        setPressed(false);
}

void ClickLabel::setPressed(bool pressed)
{
    if (pressed == m_pressed)
        return;
    m_pressed = pressed;
    setFrameStyle(pressed ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !m_caption.isEmpty())
        setPressed(true);
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    setPressed(false);
    QLabel::mouseReleaseEvent(event);
    // The release that ends a double-click is no second click.
    const bool endsDoubleClick = std::exchange(m_doubleClicking, false);
    if (event->button() == Qt::LeftButton && !endsDoubleClick && rect().contains(event->position().toPoint()))
        emit clicked();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    m_doubleClicking = true;
    // The command may open a modal window that takes the release: no border may stay behind.
    setPressed(false);
    emit doubleClicked();
}
