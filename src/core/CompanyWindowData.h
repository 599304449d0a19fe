#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

// A task tile of the company window's task panel, from a Reference row of kind 'TASK' that
// lists the operator among its users.
struct CompanyTask {
    QString caption;     // RF2: the tile's caption
    qint32 tag = 0;      // LID1: kept in the caption label's tag; below 0 on the first tile,
                         // the window's timer counts the task
    qint32 countTag = 0; // GroupCode: kept in the count label's tag (the count starts empty)

    bool operator==(const CompanyTask&) const = default;
};

// What the company session load sets of the company window (frmcname), as plain data the
// window shows. When the window takes it, it also empties the tag of its menu-button frame
// and lays its task frame out at (0, 0), 910 twips high and as wide as the window.
struct CompanyWindowData {
    static constexpr int kTaskFrameHeight = 910;
    static constexpr int kMaxTasks = 6;      // the window has six task tiles
    static constexpr int kRefreshPicture = 11; // picture of the main window's image list

    // "LC" in the Background option (first of the start-up settings, then of the opened
    // company): the light scheme; the window's first menu button then takes the side panel's
    // back colour as mask colour, else `menuMaskColor`.
    bool lightScheme = false;
    QColor menuMaskColor;

    bool dashboardVisible = false;
    bool taskPanelVisible = false;
    QList<CompanyTask> tasks; // shown left to right, at most kMaxTasks

    // Both keep their value when the load has no task tile to show: the window itself also
    // shows the refresh picture and runs the timer for the dashboard and its backups.
    bool refreshImageVisible = false;
    bool timerBackupEnabled = false;
};

namespace Modulemetro {

// Where the dashboard tiles go (twips), from their sizes: from (800, 1500) left to right
// with 800 between tiles; after the fourth tile the next row starts at 800, one and a half
// of the fourth tile's height lower.
QList<QPoint> DashboardTilePositions(const QList<QSize>& tileSizes);

// The task tiles' places (twips) from their widths, side by side from left 0 at top -90;
// the refresh picture comes last, just right of the last tile, at top -30.
QList<QPoint> TaskTilePositions(const QList<int>& tileWidths);
QPoint TaskRefreshImagePosition(const QList<int>& tileWidths);

} // namespace Modulemetro
