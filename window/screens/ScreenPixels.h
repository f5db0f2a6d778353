#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace petlyashka {

// The X server and the window manager count in the screen's own pixels; Qt's
// widgets count in the design's pixels, which a scale factor enlarges.

// rect, given in the window's pixels, in the screen's.
QRect InScreenPixels(const QWidget& window, const QRect& rect);

// point, given in the screen's pixels, in the window's, as near as they come.
QPoint FromScreenPixels(const QWidget& window, QPoint point);

}  // namespace petlyashka
