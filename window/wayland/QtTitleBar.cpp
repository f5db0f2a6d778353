#include "QtTitleBar.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>

#include "OnWayland.h"

namespace petlyashka {

namespace {

// Qt's own title bar on Wayland (its bradient decoration) centres the caption
// across the whole bar, in 14 px type, and keeps 80 px at the bar's right for
// its three buttons; the caption reads whole with as much again left of it.
constexpr int kQtTitleBarButtons = 80;
constexpr int kQtTitleFontPixels = 14;

}  // namespace

int TitleBarWidth(const QString& title) {
  if (!OnWayland()) {
    return 0;
  }
  QFont font = QGuiApplication::font();
  font.setPixelSize(kQtTitleFontPixels);
  return QFontMetrics(font).horizontalAdvance(title) + 2 * kQtTitleBarButtons;
}

}  // namespace petlyashka
