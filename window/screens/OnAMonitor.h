#pragma once

#include <QPoint>

class QWidget;

namespace petlyashka {

class Desktop;

// Prepares the window on the desktop (Desktop::PrepareWindow: its native
// window made, its fixed frame asked for) with the outer top-left corner of
// its frame at corner, in the screen's own pixels, wherever the whole frame
// then lies on one monitor; where it would lie partly or wholly on none, the
// window goes the least distance that puts it on the nearest monitor's free
// area. It keeps there for as long as it lives: while the monitors change,
// and once the window manager tells the frame it put round the window; should
// its monitor go, it comes to corner on the nearest that remains. Before the
// window is first shown, once it has its final size.
void PrepareOnAMonitor(Desktop& desktop, QWidget& window, QPoint corner);

}  // namespace petlyashka
