#pragma once

#include "shell/MenuButton.h"

#include <QList>

class Frame;

// Where the buttons of a main-menu level go (twips): one under the other from the first
// button's place, a new column to the right when a button would pass the bottom of the button
// frame, and the two frames sized around them and placed on the window. The first button
// (index 0) is never moved or resized; every other button is added below the last one.
class MainMenuLayout final {
public:
    MainMenuLayout(Frame& frameMenu, Frame& frameMnuBtn, QList<MenuButton>& buttons);

    // Drops every button but the first and makes both frames one column wide and as tall as
    // the window allows: the menu 0.7 of the window's height, the button frame 600 less.
    void begin(int windowHeight);
    // An entry of the level: 5 twips below the last button, or, for a separator, a quarter
    // of a button's height below it, hidden and never starting a column.
    MenuButton& addEntry(bool separator);
    // An entry the level adds after its own (and its Exit): half a button's height further
    // down than an entry.
    MenuButton& addExtra();
    // A button `gap` twips below the last button's bottom edge, in the same column.
    MenuButton& addBelow(int gap);
    // One column: both frames shrink to the buttons. Then the button frame is centred in the
    // menu, and the menu placed right of the information panel and below the task panel.
    void finish(int windowWidth, int windowHeight, int infoWidth, int taskHeight);

private:
    MenuButton& addAfterLast(int topOffset);
    void startColumnWhenFull(MenuButton& button, const MenuButton& before);

    Frame& m_menu;
    Frame& m_buttonFrame;
    QList<MenuButton>& m_buttons;
};
