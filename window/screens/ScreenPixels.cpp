#include "ScreenPixels.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace petlyashka {

namespace {

// The monitor whose own pixels hold point; the window's own elsewhere.
const QScreen& ScreenHolding(const QWidget& window, QPoint point) {
  for (const QScreen* screen : QGuiApplication::screens()) {
    if (InScreenPixels(*screen, screen->geometry()).contains(point)) {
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

std::vector<Monitor> Monitors() {
  std::vector<Monitor> monitors;
  for (const QScreen* screen : QGuiApplication::screens()) {
    monitors.push_back({InScreenPixels(*screen, screen->geometry()),
                        InScreenPixels(*screen, screen->availableGeometry())});
  }
  return monitors;
}

}  // namespace petlyashka
