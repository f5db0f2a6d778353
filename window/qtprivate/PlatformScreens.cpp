#include "PlatformScreens.h"

#include <qpa/qplatformscreen.h>
#include <QGuiApplication>
#include <QScreen>

namespace petlyashka {

// Workaround(screen-size-rounding, Qt 6.4.2; 6.8.2 too): QScreen rounds a monitor's size.
// From the platform's own screen, which has them in the screen's pixels:
// Qt rounds a monitor's size in its pixels, and at scale 3 a monitor 2560
// pixels wide is 853 of them, 2559 pixels.
std::vector<Monitor> PlatformMonitors() {
  std::vector<Monitor> monitors;
  for (QScreen* screen : QGuiApplication::screens()) {
    const QPlatformScreen* platform = screen->handle();
    monitors.push_back({platform->geometry(), platform->availableGeometry(),
                        screen->devicePixelRatio(), screen->name()});
  }
  return monitors;
}

}  // namespace petlyashka
