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
#include <vector>

#include "StartupLine.h"

namespace petlyashka {

namespace {

// Workaround(thread-creation, Qt 6.4.2; 6.8.2 too): a thread Qt cannot start hangs the game.
// Qt reports a thread it cannot start as a warning and goes on without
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

// Workaround(xcb-refusal-stderr, libxcb 1.15): libxcb writes a server's refusal to stderr, unended.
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
  // Workaround(fortify-read, lintian 2.116): a read() checked in full counts as unfortified.
  // Through QFile rather than read(): a read() that the compiler has checked
  // in full is left unfortified, and lintian's hardening check takes that
  // for a binary built without fortify.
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
  QByteArray line;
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
  WriteStartupLine(line);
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

DisplayServerStart::DisplayServerStart(const QByteArray& platforms) {
  Starting& starting = State();
  starting.platforms = qgetenv("QT_QPA_PLATFORM");
  // A platform the player chose in QT_QPA_PLATFORM wins.
  starting.chosenByPlayer = !starting.platforms.isEmpty();
  if (!starting.chosenByPlayer) {
    // Qt tries them in this order itself, and connects only once.
    starting.platforms = platforms;
    qputenv("QT_QPA_PLATFORM", starting.platforms);
  }
  starting.previous = qInstallMessageHandler(&Hold);
  CatchStandardError(starting);
}

// Qt has its platform: what was said meanwhile goes on to standard error,
// unless it was about a display server that the game tried and did without.
DisplayServerStart::~DisplayServerStart() {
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

}  // namespace petlyashka
