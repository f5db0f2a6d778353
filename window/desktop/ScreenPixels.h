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

// Puts the outer top-left corner of the window's frame at corner, given in the
// screen's own pixels; for a window not yet shown nor made, as QWidget::move()
// places only those by their frame. Qt places a window in the design's
// pixels, and at a scale such as 3 those reach only every third pixel of the
// screen. It makes the X window; call it once the window has its final size,
// for Qt places a window resized after it has been made by its inside.
void PlaceFrame(QWidget& window, QPoint corner);

}  // namespace petlyashka
