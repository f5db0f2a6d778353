#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace petlyashka {

// Puts the outer top-left corner of the window's frame at corner, in the
// screen's own pixels, to the pixel where the X server places it.
void PlaceFrame(QWidget& window, QPoint corner);

// The window's frame in the screen's own pixels, in the frame the window
// manager told or, before it has, the frame Qt knows.
QRect FrameInScreenPixels(QWidget& window);

}  // namespace petlyashka
