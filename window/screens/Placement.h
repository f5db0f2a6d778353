#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

namespace petlyashka {

// The rules of where a window goes on the monitors, over plain rectangles in
// the screen's own pixels: no widget, no display.

// One monitor: all of it, and what the panels and docks leave of it.
struct Monitor {
  QRect geometry;
  QRect available;
};

// The monitor that holds most of frame; none where frame touches no monitor.
std::optional<std::size_t> MonitorHolding(const QRect& frame, const std::vector<Monitor>& monitors);

// The monitor nearest to frame, one that holds part of it first; none where
// there is no monitor at all.
std::optional<std::size_t> NearestMonitor(const QRect& frame, const std::vector<Monitor>& monitors);

// The shortest move that puts frame inside area; one larger than area keeps
// its top left corner on the area.
QPoint LeastMove(const QRect& frame, const QRect& area);

// Where frame's corner goes: where it is while one monitor holds the whole
// frame, else the least move into the free area of the nearest monitor.
QPoint KeptOnAMonitor(const QRect& frame, const std::vector<Monitor>& monitors);

// Where frame's corner goes once the monitor it was on has gone: offset from
// the corner of the nearest monitor that remains, kept on that monitor.
QPoint LandedOnAMonitor(const QRect& frame, QPoint offset, const std::vector<Monitor>& monitors);

// The corner of a box of size centred on area.
QPoint CentredOn(QSize size, const QRect& area);

}  // namespace petlyashka
