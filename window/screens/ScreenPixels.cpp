#include "ScreenPixels.h"

#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace petlyashka {

namespace {

// The monitor whose own pixels hold point; the window's own elsewhere.
const QScreen& ScreenHolding(const QWidget& window, QPoint point) {
  for (const QScreen* screen : QGuiApplication::screens()) {
    if (screen->handle()->geometry().contains(point)) {
      return *screen;
    }
  }
  return *window.screen();
}

}  // namespace

QRect InScreenPixels(const QScreen& screen, const QRect& rect) {
  const qreal ratio = screen.devicePixelRatio();
  const QPointF origin = screen.geometry().topLeft();
  return {((QPointF(rect.topLeft()) - origin) * ratio + origin).toPoint(),
          (QSizeF(rect.size()) * ratio).toSize()};
}

QRect InScreenPixels(const QWidget& window, const QRect& rect) {
  const QScreen* screen = QGuiApplication::screenAt(rect.topLeft());
  return InScreenPixels(screen != nullptr ? *screen : *window.screen(), rect);
}

QPoint FromScreenPixels(const QWidget& window, QPoint point) {
  const QScreen& screen = ScreenHolding(window, point);
  const QPointF origin = screen.geometry().topLeft();
  return ((QPointF(point) - origin) / screen.devicePixelRatio() + origin).toPoint();
}

qreal PlatformRatio(const QScreen& screen) {
  return screen.handle()->devicePixelRatio();
}

qreal PlatformRatio(const QWidget& widget) {
  const QWindow* window = widget.window()->windowHandle();
  if (window != nullptr && window->handle() != nullptr) {
    return window->handle()->devicePixelRatio();
  }
  return PlatformRatio(*widget.screen());
}

// Workaround(screen-size-rounding, Qt 6.4.2): QScreen rounds a monitor's size in its own pixels.
// From the platform's own screen, which has them in the screen's pixels:
// Qt rounds a monitor's size in its pixels, and at scale 3 a monitor 2560
// pixels wide is 853 of them, 2559 pixels. Qt's Wayland platform counts in
// the compositor's units, each as many pixels as the output's buffer scale.
std::vector<Monitor> Monitors() {
  std::vector<Monitor> monitors;
  for (QScreen* screen : QGuiApplication::screens()) {
    const QPlatformScreen* platform = screen->handle();
    const qreal ratio = platform->devicePixelRatio();
    const auto inPixels = [ratio](const QRect& rect) {
      return QRect((QPointF(rect.topLeft()) * ratio).toPoint(),
                   (QSizeF(rect.size()) * ratio).toSize());
    };
    monitors.push_back({inPixels(platform->geometry()), inPixels(platform->availableGeometry())});
  }
  return monitors;
}

}  // namespace petlyashka
