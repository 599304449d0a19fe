// What the date, query-value and plain-text invoice frames and the dashboard counts share:
// their places, the focus handlers of their boxes, and their end when the company is left.
#include "shell/frmcname.h"

#include "core/App.h"
#include "shell/MDI.h"

#include <QRegularExpression>

#include <utility>

namespace {

const QRegularExpression& arrayIndex()
{
    static const QRegularExpression re(QStringLiteral("^(\\w+)\\((\\d+)\\)$"));
    return re;
}

// "TxtDate(1)" is element 1 of TxtDate; -1 for a control of another name.
int elementOf(const QString& control, QStringView array)
{
    const QRegularExpressionMatch m = arrayIndex().match(control);
    return m.hasMatch() && m.capturedView(1) == array ? m.capturedView(2).toInt() : -1;
}

} // namespace

void frmcname::setUpReportFrames()
{
    // Sizes and places in twips, as the frames were drawn; the frames themselves move to the
    // main menu or the selection frame when they open.
    FrameDate.Move(0, 0, 4200, 2100);
    TxtDate[0].Move(750, 720, 1300, 315);
    TxtDate[1].Move(2650, 720, 1300, 315);
    cmdDate[0].Move(1200, 1440, 1200, 405);
    cmdDate[1].Move(2600, 1440, 1200, 405);

    FrameQr.Move(0, 0, 4200, 1800);
    txtQr[0].Move(2400, 360, 1600, 315);
    txtQr[1].Move(2400, 705, 1600, 315);
    txtQr[1].Visible = false;
    lblQr[1].Visible = false;
    CmdQr.Move(2800, 1200, 1200, 405);

    FrameTxtFile.Move(0, 0, 4800, 3900);
    FrameTxtFile.Caption = QStringLiteral("Print to Text");
    txtTF[0].Move(1500, 300, 3100, 315);
    txtTF[1].Move(1500, 800, 3100, 315);
    txtTF[2].Move(1500, 1300, 1400, 315);
    txtTF[3].Move(3200, 1300, 1400, 315);
    LstTF[0].Move(0, 0, 3100, 1500);
    LstTF[1].Move(0, 0, 3100, 1500);
    LstTF[2].Move(0, 0, 1400, 1500);
    LstTF[3].Move(1500, 1800, 3100, 1200);
    CmdTF.Move(3400, 3300, 1200, 405);
    for (ListBox& list : LstTF)
        list.Visible = false;
    lblTF[4].Visible = false;

    for (Frame* f : {&FrameDate, &FrameQr, &FrameTxtFile})
        f->Visible = false;

    // The dashboard's tiles, four to a row.
    QList<QSize> tiles;
    for (size_t i = 0; i < FrameDBItem.size(); ++i)
        tiles << QSize(2800, 1800);
    const QList<QPoint> places = Modulemetro::DashboardTilePositions(tiles);
    for (size_t i = 0; i < FrameDBItem.size(); ++i)
        FrameDBItem[i].Move(places[qsizetype(i)].x(), places[qsizetype(i)].y(), tiles[qsizetype(i)].width(),
                            tiles[qsizetype(i)].height());

    // The focus handlers of the boxes run wherever the focus moves from or to: a key, a click
    // on screen, or the window's own SetFocus.
    connect(this, &FocusScope::focusChanged, this, [this](const QString& now) {
        const QString before = std::exchange(m_focusBefore, now);
        reportFramesFocusMoved(before, now);
    });
    // The main window's side command "Dashboard" shows or hides the dashboard.
    connect(&m_app.mdi, &MDI::labelClicked, this, [this](int index) {
        if (index >= 0 && index < m_app.mdi.Lbl.size() && m_app.mdi.Lbl[index].Caption == u"Dashboard" && m_companyOpen)
            m_app.mdi.ToggleDashB();
    });
}

void frmcname::reportFramesFocusMoved(const QString& from, const QString& to)
{
    bool ran = false;
    if (const int i = elementOf(from, u"TxtDate"); i >= 0) {
        TxtDate_LostFocus(i);
        ran = true;
    }
    if (const int i = elementOf(to, u"TxtDate"); i >= 0) {
        TxtDate_GotFocus(i);
        ran = true;
    }
    if (const int i = elementOf(to, u"txtTF"); i >= 0) {
        txtTF_GotFocus(i);
        ran = true;
    }
    if (ran)
        emit changed();
}

void frmcname::clearReportFrames()
{
    for (Frame* f : {&FrameDate, &FrameQr, &FrameTxtFile})
        f->Visible = false;
    for (Label& l : lblDBNo)
        l.Caption.clear();
    for (Label& l : lblTskNo)
        l.Caption.clear();
    ImgRefreshBorder = false;
    bFromTask = false;
    m_refreshFailureTold = false;
}

QDate frmcname::today() const
{
    return Today ? Today() : QDate::currentDate();
}
