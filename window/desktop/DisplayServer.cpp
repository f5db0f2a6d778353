#include "DisplayServer.h"

#include <unistd.h>
#include <xcb/xcb.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace petlyashka {

namespace {

// libxcb writes the reason a server gives for refusing a connection straight
// to standard error, unended; it is caught here to go into the game's own
// line.
class CaughtStandardError {
 public:
  CaughtStandardError() : saved_(dup(STDERR_FILENO)) {
    if (pipe(pipe_.data()) == 0) {
      dup2(pipe_[1], STDERR_FILENO);
      close(pipe_[1]);
    }
  }
  CaughtStandardError(const CaughtStandardError&) = delete;
  CaughtStandardError& operator=(const CaughtStandardError&) = delete;
  CaughtStandardError(CaughtStandardError&&) = delete;
  CaughtStandardError& operator=(CaughtStandardError&&) = delete;
  ~CaughtStandardError() { Release(); }

  // Gives standard error back, and what was written to it meanwhile.
  QByteArray Release() {
    QByteArray caught;
    if (saved_ < 0) {
      return caught;
    }
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    saved_ = -1;
    QFile reader;
    if (reader.open(pipe_[0], QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
      caught = reader.readAll();
    }
    return caught.trimmed();
  }

 private:
  int saved_;
  std::array<int, 2> pipe_{-1, -1};
};

// The probe's connection stays open until the process ends: an X server that
// resets when its last client leaves could otherwise reset right under Qt's
// own connection, made a moment later.
using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

// Empty when the X server of DISPLAY takes the game, or why it does not.
QByteArray XServerRefusal() {
  static Connection probe(nullptr, &xcb_disconnect);
  CaughtStandardError caught;
  probe.reset(xcb_connect(nullptr, nullptr));
  const QByteArray reason = caught.Release();
  if (xcb_connection_has_error(probe.get()) == 0) {
    return {};
  }
  return "the X display \"" + qgetenv("DISPLAY") + "\" could not be opened" +
         (reason.isEmpty() ? QByteArray() : " (" + reason + ")");
}

// Where Qt's Wayland client would connect: WAYLAND_DISPLAY, or wayland-0,
// in the runtime folder unless it is a path of its own.
QString WaylandDisplay() {
  return qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
}

bool WaylandAnswers() {
  const QString name = WaylandDisplay();
  return QFileInfo::exists(QDir::isAbsolutePath(name)
                               ? name
                               : QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).filePath(name));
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
  const QByteArray refusal =
      qEnvironmentVariableIsEmpty("DISPLAY") ? QByteArray("DISPLAY is not set") : XServerRefusal();
  if (refusal.isEmpty()) {
    qputenv("QT_QPA_PLATFORM", "xcb");
  } else if (WaylandAnswers()) {
    qputenv("QT_QPA_PLATFORM", "wayland");
  } else {
    const QByteArray line = "petlyashka: no display could be opened: " + refusal +
                            ", and there is no Wayland display \"" +
                            WaylandDisplay().toLocal8Bit() + "\"\n";
    std::fputs(line.constData(), stderr);
    std::exit(1);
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
