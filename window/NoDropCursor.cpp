#include "NoDropCursor.h"

#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "Desktop.h"

namespace petlyashka {

namespace {

constexpr int kSize = 18;
constexpr int kHotSpot = 2;

// The design, as distances in pixels from its centre to a pixel's centre.
constexpr double kOutlineOuter = 9.0;
constexpr double kRingOuter = 7.8;
constexpr double kRingInner = 5.0;
constexpr double kOutlineInner = 4.0;
constexpr double kBarHalfWidth = 1.3;
constexpr double kBarOutlineHalfWidth = 2.3;

QRgb DesignPixel(int x, int y) {
  const double dx = x + 0.5 - kSize / 2.0;
  const double dy = y + 0.5 - kSize / 2.0;
  const double fromCentre = std::hypot(dx, dy);
  // The bar runs along the line through the centre from upper right to lower
  // left, where dx + dy is 0.
  const double fromBar = std::abs(dx + dy) / std::sqrt(2.0);
  const bool white =
      fromCentre <= kRingOuter && (fromCentre >= kRingInner || fromBar <= kBarHalfWidth);
  const bool black = fromCentre <= kOutlineOuter &&
                     (fromCentre >= kOutlineInner || fromBar <= kBarOutlineHalfWidth);
  if (white) {
    return qRgb(255, 255, 255);
  }
  return black ? qRgb(0, 0, 0) : qRgba(0, 0, 0, 0);
}

}  // namespace

QCursor NoDropCursor(qreal devicePixelRatio) {
  const int scale = std::max(1, qRound(devicePixelRatio));
  QImage image(kSize * scale, kSize * scale, QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      image.setPixel(x, y, DesignPixel(x / scale, y / scale));
    }
  }
  image.setDevicePixelRatio(scale);
  const int hotSpot = Desktop::Current().CursorHotSpot(kHotSpot, scale);
  return QCursor(QPixmap::fromImage(image), hotSpot, hotSpot);
}

}  // namespace petlyashka
