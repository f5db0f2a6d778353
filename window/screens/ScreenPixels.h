#pragma once

#include <QPoint>
#include <QRect>
#include <vector>

#include "Placement.h"

class QScreen;
class QWidget;

namespace petlyashka {

// The X server and the window manager count in the screen's own pixels; Qt
// counts in the design's, which a scale factor enlarges. Qt keeps each
// monitor's corner where the X server has it and scales what lies beyond it,
// so a point on a monitor is its corner plus the distance from it, times the
// monitor's scale.

// rect, given in Qt's pixels of screen, in the screen's own.
QRect InScreenPixels(const QScreen& screen, const QRect& rect);

// A top-level window's rect in the screen's own pixels, counted from the
// monitor that holds its corner, as Qt counts it.
QRect InScreenPixels(const QWidget& window, const QRect& rect);

// point, given in the screen's own pixels, in Qt's pixels for window, from the
// monitor that holds it, as near as they come.
QPoint FromScreenPixels(const QWidget& window, QPoint point);

// The screen's own pixels per pixel of Qt's platform on screen: the output's
// buffer scale on Wayland, whose platform counts in the compositor's units;
// 1 on X11, whose platform counts in the X server's pixels.
qreal PlatformRatio(const QScreen& screen);

// The same for the window that holds widget, from its own platform window
// where it has one: Qt 6.8 draws a window at an output's fractional scale,
// which the window's screen does not tell.
qreal PlatformRatio(const QWidget& widget);

// Every monitor Qt knows, in the screen's own pixels.
std::vector<Monitor> Monitors();

}  // namespace petlyashka
