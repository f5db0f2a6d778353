#include "WholeScale.h"

#include <QByteArray>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>

namespace petlyashka {

namespace {

// Qt's RoundPreferFloor: down, unless three quarters of the way up; never
// below 1.
double RoundPreferFloor(double factor) {
  const double whole = factor - std::floor(factor) < 0.75 ? std::floor(factor) : std::ceil(factor);
  return std::max(1.0, whole);
}

}  // namespace

// At a fractional scale a piece's 10 pixels come out as 12 or 13 screen
// pixels, its ring 1 or 2, depending on where it lies. A whole scale keeps
// every piece the same square in the same ring, the menu bar and the boxes
// with it. Down rather than up: a window a little small is still played
// whole, one too large runs off the screen with the field's lower rows. The
// desktop's scale (Xft.dpi) is rounded by Qt, which hands what is left of it
// to the fonts, so the text keeps the desktop's size; one the player sets in
// QT_SCALE_FACTOR is rounded here the same way, text and all. A player who
// names a rounding policy of their own gets Qt's scaling untouched.
void ChooseWholeScale() {
  if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR_ROUNDING_POLICY")) {
    return;
  }
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
  bool ok = false;
  const double factor = qgetenv("QT_SCALE_FACTOR").toDouble(&ok);
  if (ok && factor > 0) {
    qputenv("QT_SCALE_FACTOR", QByteArray::number(RoundPreferFloor(factor)));
  }
}

}  // namespace petlyashka
