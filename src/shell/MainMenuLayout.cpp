#include "shell/MainMenuLayout.h"

#include "platform/Frame.h"

#include <QtMath>

namespace {

// The gaps of a column (twips): between entries, to the next column, and what a new column
// adds to the frames' widths.
constexpr int kEntryGap = 5;
constexpr int kColumnGap = 300;
constexpr int kColumnGrowth = 400;
// The button frame lies this far inside the menu frame's top; the menu is that much and as
// much again taller.
constexpr int kButtonFrameTop = 300;
constexpr int kMenuMargin = 600;
constexpr int kBottomMargin = 100;

} // namespace

MainMenuLayout::MainMenuLayout(Frame& frameMenu, Frame& frameMnuBtn, QList<MenuButton>& buttons)
    : m_menu(frameMenu)
    , m_buttonFrame(frameMnuBtn)
    , m_buttons(buttons)
{
    if (m_buttons.isEmpty())
        m_buttons.append(MenuButton{});
}

void MainMenuLayout::begin(int windowHeight)
{
    m_buttons.resize(1);
    const int w = m_buttons.first().Width;
    m_menu.Height = qRound(0.7 * windowHeight);
    m_menu.Width = qRound(1.25 * w);
    m_buttonFrame.Height = m_menu.Height - kMenuMargin;
    m_buttonFrame.Width = qRound(1.1 * w);
}

MenuButton& MainMenuLayout::addAfterLast(int topOffset)
{
    const MenuButton before = m_buttons.last();
    MenuButton b;
    b.Left = before.Left;
    b.Width = m_buttons.first().Width;
    b.Height = m_buttons.first().Height;
    b.Top = before.Top + topOffset;
    m_buttons.append(b);
    return m_buttons.last();
}

MenuButton& MainMenuLayout::addEntry(bool separator)
{
    const MenuButton before = m_buttons.last();
    if (separator) {
        MenuButton& b = addAfterLast(before.Height / 4);
        b.Visible = false;
        return b;
    }
    MenuButton& b = addAfterLast(before.Height + kEntryGap);
    startColumnWhenFull(b, before);
    return b;
}

MenuButton& MainMenuLayout::addExtra()
{
    const MenuButton before = m_buttons.last();
    MenuButton& b = addAfterLast(before.Height + before.Height / 2 + 30);
    startColumnWhenFull(b, before);
    return b;
}

MenuButton& MainMenuLayout::addBelow(int gap)
{
    return addAfterLast(m_buttons.last().Height + gap);
}

void MainMenuLayout::startColumnWhenFull(MenuButton& button, const MenuButton& before)
{
    if (button.Top + button.Height <= m_buttonFrame.Height)
        return;
    const int w = m_buttons.first().Width;
    m_menu.Width += w + kColumnGrowth;
    m_buttonFrame.Width += w + kColumnGrowth;
    button.Left = before.Left + before.Width + kColumnGap;
    button.Top = m_buttons.first().Top;
}

void MainMenuLayout::finish(int windowWidth, int windowHeight, int infoWidth, int taskHeight)
{
    const MenuButton& last = m_buttons.last();
    if (2 * m_buttons.first().Width > m_buttonFrame.Width) {
        m_buttonFrame.Height = last.Top + last.Height + kBottomMargin;
        m_menu.Height = m_buttonFrame.Height + kMenuMargin;
    }
    m_buttonFrame.Left = (m_menu.Width - m_buttonFrame.Width) / 2;
    m_buttonFrame.Top = kButtonFrameTop;
    m_menu.Left = infoWidth + (windowWidth - m_menu.Width - infoWidth) / 4;
    m_menu.Top = taskHeight + (windowHeight - m_menu.Height) / 8;
}
