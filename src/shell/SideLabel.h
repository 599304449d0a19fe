#pragma once

#include <QColor>
#include <QString>

// One command label of the main window's side panel: the command text (an "&" marks its
// access letter), its key in the tag ("RED" for a highlighted command, a voucher type or a
// command code otherwise), and its place in twips inside the panel.
struct SideLabel {
    static inline const QColor kTextColor{0, 0, 64};
    static inline const QColor kHighlightColor{200, 1, 125};

    QString Caption;
    QString Tag;
    bool Visible = true;
    QColor ForeColor = kTextColor;
    int Left = 60;
    int Top = 195;
    int Width = 1875;
    int Height = 210;

    // The label the panel starts with.
    static SideLabel first()
    {
        SideLabel label;
        label.Caption = QStringLiteral("F1: Help");
        return label;
    }
};
