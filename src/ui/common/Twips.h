#pragma once

#include <QPaintDevice>

// Forms lay themselves out in twips (1440 to the inch); views turn them into pixels of
// their own screen here and nowhere else.
namespace Twips {

inline int toPixelsX(int twips, const QPaintDevice& device)
{
    return qRound(double(twips) * device.logicalDpiX() / 1440.0);
}

inline int toPixelsY(int twips, const QPaintDevice& device)
{
    return qRound(double(twips) * device.logicalDpiY() / 1440.0);
}

} // namespace Twips
