#pragma once

#include <QGroupBox>
#include <QHash>
#include <QList>

class QMenu;
class QPushButton;
class frmcname;

// The company window's main menu on screen: the frame "FrameMenu", its button frame
// "FrameMnuBtn" and one button "cmdMenu(i)" for each of the model's menu buttons, each where
// the model places it (twips) and in the colour it gives it. Clicks, keys and the right mouse
// button (or the keyboard's menu key) go to the model; the favourites popup "mnuRClick" opens
// when the model answers that it should.
class MainMenuView final : public QGroupBox {
    Q_OBJECT

public:
    MainMenuView(frmcname& model, QWidget* parent);

    // Shows the model's menu: the frames, the buttons, their captions, places and colours.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* buttonAt(int index);
    int indexOf(const QObject* widget) const;
    void popUp(int index, const QPoint& globalPos);

    frmcname& m_model;
    QWidget* m_buttonFrame = nullptr;
    // Buttons are kept once made, so that the one with the focus survives a new level; those
    // beyond the level's count are hidden.
    QList<QPushButton*> m_buttons;
    QMenu* m_popup = nullptr;
    // The modifiers held as each key went down, by key code, until it comes up.
    QHash<int, int> m_shiftAtPress;
};
