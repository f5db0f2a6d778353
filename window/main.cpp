#include <QApplication>
#include <QByteArray>
#include <memory>

#include "DesktopEntry.h"
#include "MenuBar.h"
#include "OnAMonitor.h"
#include "Startup.h"
#include "Unit1.h"
#include "WaylandDesktop.h"
#include "X11Desktop.h"

namespace {

// The window has a fixed place on the screen and a fixed frame, and only X11
// lets a program place its window and ask for its frame: under Wayland the
// compositor places every window and Qt draws a title bar of its own. So X11
// it is whenever an X server answers, XWayland included, and Wayland only when
// none does.
const QByteArray kPlatforms = QByteArrayLiteral("xcb;wayland");

// The one place that asks which platform Qt took.
std::unique_ptr<petlyashka::Desktop> ChooseDesktop() {
  if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
    return std::make_unique<petlyashka::X11Desktop>(x11->connection());
  }
  if (QGuiApplication::platformName().startsWith(u"wayland")) {
    return std::make_unique<petlyashka::WaylandDesktop>();
  }
  return std::make_unique<petlyashka::Desktop>();
}

}  // namespace

// The start-up, step by step, each in the order its comment gives.
int main(int argc, char* argv[]) {
  // Qt started on a display server, with the limits, the scale and the fonts
  // it needs first (Startup.cpp tells their order).
  petlyashka::Startup startup(argc, argv, kPlatforms);
  // Right after the application exists: the desktop is the platform's from
  // here on, and ends before the application does.
  const std::unique_ptr<petlyashka::Desktop> desktop = ChooseDesktop();
  // Before any window can be asked to close.
  petlyashka::Desktop::LetClosesThroughBoxes();
  // Before any window or menu bar is made: both are application-wide.
  petlyashka::TieToDesktopEntry();
  petlyashka::KeepMenuBarsInWindows();
  int code = 0;
  {
    petlyashka::TForm1 Form1;
    // The window's place, beside its frame and its scale, before it maps: its
    // native window made on a monitor, with its fixed frame, and kept there;
    // then the scale fitted to that monitor, with the frame the window manager
    // will put round it, which may start the game anew right here, at a
    // smaller one.
    petlyashka::PrepareOnAMonitor(*desktop, Form1, petlyashka::TForm1::kOuterTopLeft);
    startup.FitWholeScale(*desktop, Form1);
    petlyashka::ShowOnDesktop(Form1);
    code = QApplication::exec();
  }
  // Once everything of the game has been destroyed, before the application.
  desktop->Leave(code);
  return code;
}
