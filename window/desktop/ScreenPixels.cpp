#include "ScreenPixels.h"

#include <QWidget>
#include <array>

#include "X11.h"

namespace petlyashka {

QRect InScreenPixels(const QWidget& window, const QRect& rect) {
  const qreal ratio = window.devicePixelRatioF();
  return {(QPointF(rect.topLeft()) * ratio).toPoint(), (QSizeF(rect.size()) * ratio).toSize()};
}

QPoint FromScreenPixels(const QWidget& window, QPoint point) {
  return (QPointF(point) / window.devicePixelRatioF()).toPoint();
}

void PlaceFrame(QWidget& window, QPoint corner) {
  // Qt's own idea of the place, as near as its pixels come; it also tells the
  // window manager that the place is the frame's.
  window.move(FromScreenPixels(window, corner));
  xcb_connection_t* connection = x11::Connection();
  if (connection == nullptr) {
    return;
  }
  // The window manager takes the place from the window itself. Coordinates
  // travel as 32-bit items, negative ones in two's complement.
  const std::array value{static_cast<std::uint32_t>(corner.x()),
                         static_cast<std::uint32_t>(corner.y())};
  xcb_configure_window(connection, static_cast<xcb_window_t>(window.winId()),
                       XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, value.data());
  xcb_flush(connection);
}

}  // namespace petlyashka
