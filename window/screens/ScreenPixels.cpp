#include "ScreenPixels.h"

#include <QWidget>

namespace petlyashka {

QRect InScreenPixels(const QWidget& window, const QRect& rect) {
  const qreal ratio = window.devicePixelRatioF();
  return {(QPointF(rect.topLeft()) * ratio).toPoint(), (QSizeF(rect.size()) * ratio).toSize()};
}

QPoint FromScreenPixels(const QWidget& window, QPoint point) {
  return (QPointF(point) / window.devicePixelRatioF()).toPoint();
}

}  // namespace petlyashka
