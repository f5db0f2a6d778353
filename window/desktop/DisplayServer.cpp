#include "DisplayServer.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace petlyashka {

namespace {

// The probe's connection stays open until the process ends: an X server that
// resets when its last client leaves could otherwise reset right under Qt's
// own connection, made a moment later.
using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

bool XServerAnswers() {
  static Connection probe(nullptr, &xcb_disconnect);
  probe.reset(xcb_connect(nullptr, nullptr));
  return xcb_connection_has_error(probe.get()) == 0;
}

// Where Qt's Wayland client would connect: WAYLAND_DISPLAY, or wayland-0,
// in the runtime folder unless it is a path of its own.
QString WaylandSocket() {
  const QString name = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
  return QDir::isAbsolutePath(name) ? name
                                    : QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(name);
}

[[noreturn]] void NoDisplay(const QString& socket) {
  const QByteArray x = qgetenv("DISPLAY");
  const QByteArray why = x.isEmpty() ? QByteArray("DISPLAY is not set")
                                     : "the X server \"" + x + "\" refused the connection";
  std::fprintf(stderr, "petlyashka: no display could be opened: %s, and there is no Wayland display %s\n",
               why.constData(), qPrintable(socket));
  std::exit(1);
}

}  // namespace

// The window has a fixed place on the screen and a fixed frame, and only X11
// lets a program place its window and ask for its frame: under Wayland the
// compositor places every window and Qt draws a title bar of its own. So X11
// it is whenever an X server answers, XWayland included, and Wayland only when
// none does. A platform the player chose in QT_QPA_PLATFORM still wins. Where
// neither answers, Qt would abort with a core dump; the player gets one line
// instead.
void ChooseDisplayServer() {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    return;
  }
  if (!qEnvironmentVariableIsEmpty("DISPLAY") && XServerAnswers()) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    return;
  }
  const QString socket = WaylandSocket();
  if (!QFileInfo(socket).exists()) {
    NoDisplay(socket);
  }
  qputenv("QT_QPA_PLATFORM", "wayland");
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
