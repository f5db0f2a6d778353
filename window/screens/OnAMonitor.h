#pragma once

#include <QPoint>

class QWidget;

namespace petlyashka {

// Puts the outer top-left corner of the window's frame at corner, in the
// screen's own pixels, wherever the whole frame then lies on one monitor;
// where it would lie partly or wholly on none, the window goes the least
// distance that puts it on the nearest monitor's free area. So it stays
// while the monitors change and once the window manager tells the frame it
// put round the window; should its monitor go, it comes to corner on the
// nearest that remains. Call it once the window has its final size, for Qt
// places a window resized after it has been made by its inside; it makes the
// native window.
void KeepOnAMonitor(QWidget& window, QPoint corner);

}  // namespace petlyashka
