#include "PlatformScreens.h"

#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace petlyashka {

// Workaround(screen-size-rounding, Qt 6.4.2; 6.8.2 too): QScreen rounds a monitor's size.
// From the platform's own screen, which has them in the screen's pixels:
// Qt rounds a monitor's size in its pixels, and at scale 3 a monitor 2560
// pixels wide is 853 of them, 2559 pixels. Qt's Wayland platform counts in
// the compositor's units, each as many pixels as the output's buffer scale.
std::vector<Monitor> PlatformMonitors() {
  std::vector<Monitor> monitors;
  for (QScreen* screen : QGuiApplication::screens()) {
    const QPlatformScreen* platform = screen->handle();
    const qreal ratio = platform->devicePixelRatio();
    const auto inPixels = [ratio](const QRect& rect) {
      return QRect((QPointF(rect.topLeft()) * ratio).toPoint(),
                   (QSizeF(rect.size()) * ratio).toSize());
    };
    monitors.push_back({inPixels(platform->geometry()), inPixels(platform->availableGeometry()),
                        screen->devicePixelRatio(), screen->name()});
  }
  return monitors;
}

qreal PlatformRatio(const QScreen& screen) {
  return screen.handle()->devicePixelRatio();
}

qreal PlatformRatio(const QWindow& window) {
  if (const QPlatformWindow* platform = window.handle()) {
    return platform->devicePixelRatio();
  }
  return PlatformRatio(*window.screen());
}

}  // namespace petlyashka
