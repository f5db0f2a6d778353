#include <QApplication>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "CloseRequests.h"
#include "GameIcon.h"
#include "Unit1.h"
#include "WindowFrame.h"

namespace {

// The window has a fixed place on the screen and a fixed frame, and only X11
// lets a program place its window and ask for its frame: under Wayland the
// compositor places every window and Qt draws a title bar of its own. So X11
// it is whenever an X server is there, XWayland included, and Wayland only
// when there is none, or when the X server does not answer. A platform the
// player chose in QT_QPA_PLATFORM still wins.
void ChoosePlatform() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
  }
}

// Qt 6.4's Wayland client now and then hangs for good while it takes its
// connection down at the end (its event thread waits on a read that never
// comes), and the frozen window stays on screen. Everything of the game has
// been destroyed by then: on Wayland the process ends right there, and the
// compositor drops the connection itself.
void EndWithoutWaylandTeardown(int code) {
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    std::fflush(nullptr);
    std::_Exit(code);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  ChoosePlatform();
  // The game reads no command line, but QApplication would: -reverse would
  // mirror the menu bar and -style restyle it. Qt gets the program's path
  // alone, which the application's title is made from.
  int qtArgc = std::min(argc, 1);
  std::array<char*, 2> qtArgv{*argv, nullptr};  // argv[argc] is null
  QApplication app(qtArgc, qtArgv.data());
  // Ties the window to its desktop entry, so task bars show its name and icon.
  QGuiApplication::setDesktopFileName(petlyashka::kDesktopId);
  QApplication::setWindowIcon(petlyashka::PaintedIcon());
  petlyashka::LetCloseRequestsThroughBoxes();
  int code = 0;
  {
    petlyashka::TForm1 Form1;
    petlyashka::AskForFixedFrame(Form1);
    Form1.show();
    // Nothing becomes active by itself without a window manager, and the game
    // points the worm left only once its window is active.
    Form1.activateWindow();
    petlyashka::UseThemeIconAfterFirstFrame(Form1.windowHandle());
    code = QApplication::exec();
  }
  EndWithoutWaylandTeardown(code);
  return code;
}
