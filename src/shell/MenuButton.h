#pragma once

#include <QColor>
#include <QString>

// One button of the company window's main menu (cmdMenu): the caption it shows, what its
// handlers read of it (Tag: the menu id of its entry as text, or a special id; HelpContextID:
// the entry's function code), its place in the menu's button frame (twips) and its colour.
// Every button has the size of the first, which the window was drawn with.
struct MenuButton {
    static constexpr int kLeft = 120;
    static constexpr int kTop = 120;
    static constexpr int kWidth = 2730;
    static constexpr int kHeight = 345;

    MenuButton(QString caption = {}, QString tag = {}) : Caption(std::move(caption)), Tag(std::move(tag)) {}

    QString Caption;
    QString Tag;
    qint32 HelpContextID = 0;
    int Left = kLeft;
    int Top = kTop;
    int Width = kWidth;
    int Height = kHeight;
    bool Visible = true;
    // The focused button is white; the others wear the colour scheme's menu colour (invalid:
    // the program's own button colour).
    QColor BackColor;

    // The number a Tag starts with (a menu id, -8 for "-8Shelf"); 0 when it starts with none
    // or with one too large to hold.
    static double TagNumber(const QString& tag);
    qint32 menuId() const;
};
