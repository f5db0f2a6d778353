#pragma once

#include <QtGlobal>
#include <vector>

#include "Placement.h"

class QScreen;
class QWindow;

namespace petlyashka {

// Every monitor Qt knows, the primary first, in the screen's own pixels.
std::vector<Monitor> PlatformMonitors();

// The screen's own pixels per pixel of Qt's platform on screen: the output's
// buffer scale on Wayland, whose platform counts in the compositor's units;
// 1 on X11, whose platform counts in the X server's pixels.
qreal PlatformRatio(const QScreen& screen);

// The same for window, from its own platform window where it has one: Qt 6.8
// draws a window at an output's fractional scale, which the window's screen
// does not tell.
qreal PlatformRatio(const QWindow& window);

}  // namespace petlyashka
