#include "DisplayServer.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "OnWayland.h"

namespace petlyashka {

namespace {

// The window has a fixed place on the screen and a fixed frame, and only X11
// lets a program place its window and ask for its frame: under Wayland the
// compositor places every window and Qt draws a title bar of its own. So X11
// it is whenever an X server answers, XWayland included, and Wayland only when
// none does. Qt tries them in this order itself, and connects only once.
constexpr std::string_view kPlatforms = "xcb;wayland";

// Workaround(thread-creation, Qt 6.4.2; 6.8.2 too): a thread Qt cannot start hangs the game.
// Qt 6.4 reports a thread it cannot start as a warning and goes on without
// it: without its xcb event thread the window never shows, and without the
// D-Bus thread that the accessibility bridge starts with the first window the
// process waits for it for good. Either way the game never ends.
constexpr QLatin1StringView kNoThread("QThread::start: Thread creation error");

struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

// What the start has seen so far. Qt's message handler is a plain function,
// so it lives here rather than in the object.
struct Starting {
  bool chosenByPlayer = false;
  QByteArray platforms;
  QtMessageHandler previous = nullptr;
  int savedStandardError = -1;
  int caught = -1;
  std::vector<HeldMessage> held;
};

Starting& State() {
  static Starting starting;
  return starting;
}

// libxcb writes the reason a server gives for refusing a connection straight
// to standard error, unended; it is caught in a file of its own while Qt
// starts, to go into the game's own line.
void CatchStandardError(Starting& starting) {
  starting.caught = memfd_create("petlyashka-stderr", MFD_CLOEXEC);
  if (starting.caught < 0) {
    return;
  }
  starting.savedStandardError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (starting.savedStandardError < 0 || dup2(starting.caught, STDERR_FILENO) < 0) {
    close(starting.caught);
    starting.caught = -1;
  }
}

// Gives standard error back, and what was written to it meanwhile.
QByteArray ReleaseStandardError(Starting& starting) {
  QByteArray caught;
  if (starting.caught < 0) {
    return caught;
  }
  dup2(starting.savedStandardError, STDERR_FILENO);
  close(starting.savedStandardError);
  // Through QFile rather than read(): a read() that the compiler has checked
  // in full is left unfortified, and the package's checks want none.
  QFile reader;
  if (reader.open(starting.caught, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    if (reader.seek(0)) {
      caught = reader.readAll();
    }
  } else {
    close(starting.caught);
  }
  starting.caught = -1;
  starting.savedStandardError = -1;
  return caught;
}

QByteArray OneLine(const QByteArray& text) {
  return text.simplified();
}

// Where Qt's Wayland client connects: WAYLAND_DISPLAY, or wayland-0, in the
// runtime folder unless it is a path of its own.
QByteArray WaylandDisplay() {
  const QByteArray named = qgetenv("WAYLAND_DISPLAY");
  return named.isEmpty() ? QByteArray("wayland-0") : named;
}

QByteArray XRefusal(const QByteArray& reason) {
  if (qEnvironmentVariableIsEmpty("DISPLAY")) {
    return "DISPLAY is not set";
  }
  return "the X display \"" + qgetenv("DISPLAY") + "\" could not be opened" +
         (reason.isEmpty() ? QByteArray() : " (" + reason + ")");
}

[[noreturn]] void GiveUp(const QString& message) {
  Starting& starting = State();
  const QByteArray caught = OneLine(ReleaseStandardError(starting));
  QByteArray line = "petlyashka: ";
  if (message.startsWith(kNoThread) || !QGuiApplication::platformName().isEmpty()) {
    line += "the game could not start: " + OneLine(message.section(u'\n', 0, 0).toLocal8Bit());
  } else if (starting.chosenByPlayer) {
    line += "the platform \"" + starting.platforms +
            "\" chosen in QT_QPA_PLATFORM could not start" +
            (caught.isEmpty() ? QByteArray() : " (" + caught + ")");
  } else {
    line += "no display could be opened: " + XRefusal(caught) +
            ", and no Wayland compositor answers at \"" + WaylandDisplay() + "\"";
  }
  line += '\n';
  std::fputs(line.constData(), stderr);
  std::fflush(stderr);
  // Nothing of the game exists yet, and Qt is half-way through its start.
  std::_Exit(1);
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg || message.startsWith(kNoThread)) {
    GiveUp(message);
  }
  State().held.push_back({type, QByteArray(context.category), message});
}

// Once Qt has started: every message goes on, but a thread that cannot start
// still ends the game.
void PassOn(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(kNoThread)) {
    GiveUp(message);
  }
  State().previous(type, context, message);
}

}  // namespace

DisplayServerStart::DisplayServerStart() {
  Starting& starting = State();
  starting.platforms = qgetenv("QT_QPA_PLATFORM");
  // A platform the player chose in QT_QPA_PLATFORM wins.
  starting.chosenByPlayer = !starting.platforms.isEmpty();
  if (!starting.chosenByPlayer) {
    starting.platforms = QByteArray(kPlatforms.data(), static_cast<qsizetype>(kPlatforms.size()));
    qputenv("QT_QPA_PLATFORM", starting.platforms);
  }
  starting.previous = qInstallMessageHandler(&Hold);
  CatchStandardError(starting);
}

DisplayServerStart::~DisplayServerStart() {
  Started();
}

void DisplayServerStart::Started() {
  if (started_) {
    return;
  }
  started_ = true;
  Starting& starting = State();
  const QByteArray caught = ReleaseStandardError(starting);
  qInstallMessageHandler(&PassOn);
  if (!starting.chosenByPlayer) {
    qunsetenv("QT_QPA_PLATFORM");
  }
  // Everything said while an X server was not there is about that X server,
  // which the game did without.
  const bool fellBack = !starting.chosenByPlayer &&
                        !starting.platforms.startsWith(QGuiApplication::platformName().toLatin1());
  if (!fellBack) {
    std::fputs(caught.constData(), stderr);
    for (const HeldMessage& message : starting.held) {
      const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
      starting.previous(message.type, context, message.text);
    }
  }
  starting.held.clear();
}

// Workaround(wayland-exit-hang, Qt 6.4.2; 6.8.2 too): Qt's Wayland client can hang at exit.
// Qt 6.4's Wayland client now and then hangs for good while it takes its
// connection down at the end (its event thread waits on a read that never
// comes), and the frozen window stays on screen. Everything of the game has
// been destroyed by then: on Wayland the process ends right there, and the
// compositor drops the connection itself.
void LeaveDisplayServer(int code) {
  if (OnWayland()) {
    std::fflush(nullptr);
    std::_Exit(code);
  }
}

}  // namespace petlyashka
