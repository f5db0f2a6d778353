#include "DesktopEntry.h"

#include <QApplication>
#include <QWidget>

#include "GameIcon.h"

namespace petlyashka {

void TieToDesktopEntry() {
  QGuiApplication::setDesktopFileName(kDesktopId);
}

void ShowOnDesktop(QWidget& window) {
  // Workaround(icon-twice, Qt 6.4.2): Qt sends the icon of a window it makes twice over.
  // Only now that the window has its native window: Qt sends the icon of a
  // window it makes twice over. This way it goes to the X server once, still
  // before the window maps.
  QApplication::setWindowIcon(PaintedIcon());
  window.show();
  // Nothing becomes active by itself without a window manager, and the game
  // points the worm left only once its window is active.
  window.activateWindow();
}

}  // namespace petlyashka
