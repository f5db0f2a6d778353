#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

namespace petlyashka {

// The rules of where a window goes on the monitors, over plain rectangles in
// the screen's own pixels: no widget, no display.

// One monitor: all of it, and what the panels and docks leave of it; Qt's
// scale on it, and its name, which stays while the monitor does.
struct Monitor {
  QRect geometry;
  QRect available;
  qreal scale = 1;
  QString name{};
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
QPoint CornerOnAMonitor(const QRect& frame, const std::vector<Monitor>& monitors);

// Where frame's corner goes once the monitor it was on has gone: offset from
// the corner of the nearest monitor that remains, kept on that monitor.
QPoint CornerAfterMonitorGone(const QRect& frame, QPoint offset,
                              const std::vector<Monitor>& monitors);

// The corner of a box of size centred on area.
QPoint CentredOn(QSize size, const QRect& area);

// The X server and the window manager count in the screen's own pixels; Qt
// counts in the design's, which a scale factor enlarges. Qt keeps each
// monitor's corner where the X server has it and scales what lies beyond it,
// so a point on a monitor is its corner plus the distance from it, times the
// monitor's scale. Off every monitor, the first (the primary) counts.

// rect, given in Qt's pixels, in the screen's own, counted from the monitor
// whose part of Qt's pixels holds its corner.
QRect InScreenPixels(const QRect& rect, const std::vector<Monitor>& monitors);

// point, given in the screen's own pixels, in Qt's, counted from the monitor
// that holds it, as near as they come.
QPoint FromScreenPixels(QPoint point, const std::vector<Monitor>& monitors);

}  // namespace petlyashka
