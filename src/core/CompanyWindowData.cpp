#include "core/CompanyWindowData.h"

#include <QtMath>

namespace Modulemetro {

namespace {
constexpr int kDashboardStart = 800;
constexpr int kDashboardTop = 1500;
constexpr int kDashboardGap = 800;
constexpr int kTilesPerDashboardRow = 4;
constexpr int kTaskTileTop = -90;
constexpr int kRefreshImageTop = -30;
} // namespace

QList<QPoint> DashboardTilePositions(const QList<QSize>& tileSizes)
{
    QList<QPoint> places;
    int left = kDashboardStart;
    int top = kDashboardTop;
    for (qsizetype i = 0; i < tileSizes.size(); ++i) {
        places << QPoint(left, top);
        left += tileSizes[i].width() + kDashboardGap;
        if (i == kTilesPerDashboardRow - 1) {
            left = kDashboardStart;
            top += qRound(tileSizes[i].height() * 1.5);
        }
    }
    return places;
}

QList<QPoint> TaskTilePositions(const QList<int>& tileWidths)
{
    QList<QPoint> places;
    int left = 0;
    for (int width : tileWidths) {
        places << QPoint(left, kTaskTileTop);
        left += width;
    }
    return places;
}

QPoint TaskRefreshImagePosition(const QList<int>& tileWidths)
{
    int left = 0;
    for (int width : tileWidths)
        left += width;
    return QPoint(left, kRefreshImageTop);
}

} // namespace Modulemetro
