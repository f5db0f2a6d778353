/*
 * Works out on plain rectangles which monitor a window belongs to and where its corner goes. A
 * frame is matched to a monitor by shared area first and by distance second, and is then shifted
 * one axis at a time into that monitor's free area. The two conversions at the end pick a monitor
 * by a single point and scale around its corner. Without monitors, points and rectangles come back
 * unchanged and no index is given.
 */
#include "Placement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace petlyashka {

namespace {

qint64 Area(const QRect& rect) {
  return rect.isEmpty() ? 0 : qint64{rect.width()} * rect.height();
}

// How far apart two rectangles are, 0 where they meet.
double Gap(const QRect& one, const QRect& other) {
  // QRect's right() is left() + width() - 1, so two rectangles side by side with no shared pixel
  // are 1 apart, not 0.
  const int dx = std::max({0, other.left() - one.right(), one.left() - other.right()});
  const int dy = std::max({0, other.top() - one.bottom(), one.top() - other.bottom()});
  return std::hypot(dx, dy);
}

// One axis of LeastMove: the shift that puts [start, start + length) inside
// [from, from + room), or onto from where it is longer.
int AxisMove(int start, int length, int from, int room) {
  // The near edge wins when the length does not fit, so the top left stays in view.
  if (length >= room || start < from) {
    return from - start;
  }
  // Only ever back towards the start: 300 long at 1800 in a room of 1920 from 0 gives 1920 - 2100
  // = -180; at 100 it gives 0.
  return std::min(0, from + room - (start + length));
}

// The monitor whose part of Qt's pixels holds point: its corner, and its size
// in the screen's pixels shrunk by its scale.
const Monitor* HoldingInQtPixels(QPoint point, const std::vector<Monitor>& monitors) {
  for (const Monitor& monitor : monitors) {
    // Kept in fractions, since 2560 pixels at scale 3 are 853.33 of Qt's.
    const QRectF inQt(monitor.geometry.topLeft(), QSizeF(monitor.geometry.size()) / monitor.scale);
    if (inQt.contains(point)) {
      return &monitor;
    }
  }
  return monitors.empty() ? nullptr : &monitors.front();
}

const Monitor* HoldingInScreenPixels(QPoint point, const std::vector<Monitor>& monitors) {
  for (const Monitor& monitor : monitors) {
    if (monitor.geometry.contains(point)) {
      return &monitor;
    }
  }
  return monitors.empty() ? nullptr : &monitors.front();
}

}  // namespace

std::optional<std::size_t> MonitorHolding(const QRect& frame,
                                          const std::vector<Monitor>& monitors) {
  std::optional<std::size_t> holding;
  qint64 most = 0;
  for (std::size_t i = 0; i < monitors.size(); ++i) {
    const qint64 held = Area(monitors[i].geometry.intersected(frame));
    // Strictly more, so a tie goes to the earlier monitor and one that shares nothing is never
    // chosen.
    if (held > most) {
      most = held;
      holding = i;
    }
  }
  return holding;
}

std::optional<std::size_t> NearestMonitor(const QRect& frame,
                                          const std::vector<Monitor>& monitors) {
  if (const std::optional<std::size_t> holding = MonitorHolding(frame, monitors)) {
    return holding;
  }
  std::optional<std::size_t> nearest;
  double least = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < monitors.size(); ++i) {
    const double gap = Gap(frame, monitors[i].geometry);
    if (gap < least) {
      least = gap;
      nearest = i;
    }
  }
  return nearest;
}

QPoint LeastMove(const QRect& frame, const QRect& area) {
  return {AxisMove(frame.x(), frame.width(), area.x(), area.width()),
          AxisMove(frame.y(), frame.height(), area.y(), area.height())};
}

QPoint CornerOnAMonitor(const QRect& frame, const std::vector<Monitor>& monitors) {
  // Tested against the whole monitor, not its free area: a frame partly under a panel stays put,
  // while one across two monitors is moved.
  const bool onOne = std::any_of(monitors.begin(), monitors.end(), [&](const Monitor& monitor) {
    return monitor.geometry.contains(frame);
  });
  const std::optional<std::size_t> nearest = NearestMonitor(frame, monitors);
  if (onOne || !nearest) {
    return frame.topLeft();
  }
  return frame.topLeft() + LeastMove(frame, monitors[*nearest].available);
}

QPoint CornerAfterMonitorGone(const QRect& frame, QPoint offset,
                              const std::vector<Monitor>& monitors) {
  const std::optional<std::size_t> nearest = NearestMonitor(frame, monitors);
  if (!nearest) {
    return frame.topLeft();
  }
  const Monitor& monitor = monitors[*nearest];
  // Given this one monitor alone, so that an offset too large for it cannot land the frame on a
  // neighbour.
  return CornerOnAMonitor(QRect(monitor.geometry.topLeft() + offset, frame.size()), {monitor});
}

QPoint CentredOn(QSize size, const QRect& area) {
  return {area.x() + (area.width() - size.width()) / 2,
          area.y() + (area.height() - size.height()) / 2};
}

QRect InScreenPixels(const QRect& rect, const std::vector<Monitor>& monitors) {
  const Monitor* monitor = HoldingInQtPixels(rect.topLeft(), monitors);
  if (monitor == nullptr) {
    return rect;
  }
  const QPointF origin = monitor->geometry.topLeft();
  // With the corner at 1920 and scale 2, x 2020 becomes (2020 - 1920) * 2 + 1920 = 2120.
  return {((QPointF(rect.topLeft()) - origin) * monitor->scale + origin).toPoint(),
          (QSizeF(rect.size()) * monitor->scale).toSize()};
}

QPoint FromScreenPixels(QPoint point, const std::vector<Monitor>& monitors) {
  const Monitor* monitor = HoldingInScreenPixels(point, monitors);
  if (monitor == nullptr) {
    return point;
  }
  const QPointF origin = monitor->geometry.topLeft();
  // Rounded, so the way back can miss: at scale 3, 100 pixels from the corner become 33, which are
  // 99 again.
  return ((QPointF(point) - origin) / monitor->scale + origin).toPoint();
}

}  // namespace petlyashka
