// The barcode label menu: the company's label layouts in place of the level on which
// "BarCode" was chosen, one button each and an Exit back to that level.
#include "shell/frmcname.h"

#include "core/App.h"
#include "shell/MainMenuLayout.h"

namespace {

constexpr qint32 kLabelLayouts = -8;  // AddFields of the barcode label layouts
constexpr qint32 kBarCode = 2010;      // the entry that opens this menu, and its help topic
constexpr int kLayoutGap = 120;
constexpr int kExitGap = 30;

} // namespace

void frmcname::PrintBarCodeLabel(qint16 iIndex)
{
    if (iIndex < 0 || iIndex >= cmdMenu.size())
        return;
    QStringList layouts;
    try {
        DbQuery q = m_app.session.CompanyConnection.query(
            QStringLiteral("SELECT FCaption FROM AddFields WHERE DefCode = ? ORDER BY SNo"), {kLabelLayouts});
        while (q.next())
            layouts << q.text(0);
    } catch (const DbError& e) {
        m_app.ui.Message(e.message(), Ui::Icon::Critical, QStringLiteral("ERROR"));
        return;
    }
    m_frameMenu.Caption = cmdMenu[iIndex].Caption;
    cmdMenu.resize(1);

    // One column, however many layouts: the frames take its height, not the window's.
    MainMenuLayout layout(m_frameMenu, FrameMnuBtn, cmdMenu);
    for (qsizetype k = 0; k < layouts.size(); ++k) {
        MenuButton& b = k == 0 ? cmdMenu.first() : layout.addBelow(kLayoutGap);
        b.Caption = layouts[k];
        b.Tag = QString::number(kLabelLayouts) + layouts[k];
        b.HelpContextID = kBarCode;
        b.Visible = true;
    }
    if (!layouts.isEmpty()) {
        MenuButton& exit = layout.addBelow(cmdMenu.last().Height / 2 + kExitGap);
        exit.Caption = QStringLiteral("E&xit");
        exit.Tag = QString::number(kBarCode);
        exit.HelpContextID = kBarCode;
        FrameMnuBtn.Height = exit.Top + exit.Height + 100;
        m_frameMenu.Height = qRound(1.5 * FrameMnuBtn.Height);
        FrameMnuBtn.Top = (m_frameMenu.Height - FrameMnuBtn.Height) / 2;
        m_frameMenu.Left = (Width - m_frameMenu.Width) / 3;
        m_frameMenu.Top = (Height - m_frameMenu.Height) / 6;
    }
    // The button that had the keyboard may be gone: the first layout takes it, so that Enter
    // prints with it and Escape still reaches Exit.
    paintMenuButtons();
    const int focused = m_menuFocus;
    if (focused != 0)
        setFocusedControl(cmdMenuControl(0));
    else
        cmdMenu_GotFocus(0);
    emit changed();
}
