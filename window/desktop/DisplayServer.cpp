#include "DisplayServer.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

namespace petlyashka {

// The window has a fixed place on the screen and a fixed frame, and only X11
// lets a program place its window and ask for its frame: under Wayland the
// compositor places every window and Qt draws a title bar of its own. So X11
// it is whenever an X server is there, XWayland included, and Wayland only
// when there is none, or when the X server does not answer. A platform the
// player chose in QT_QPA_PLATFORM still wins.
void ChooseDisplayServer() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
  }
}

// Qt 6.4's Wayland client now and then hangs for good while it takes its
// connection down at the end (its event thread waits on a read that never
// comes), and the frozen window stays on screen. Everything of the game has
// been destroyed by then: on Wayland the process ends right there, and the
// compositor drops the connection itself.
void LeaveDisplayServer(int code) {
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    std::fflush(nullptr);
    std::_Exit(code);
  }
}

}  // namespace petlyashka
