#include "NoMaximise.h"

#include <qpa/qplatformnativeinterface.h>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include "xdg-shell-client-protocol.h"

namespace petlyashka {

namespace {

// Qt's title-bar button sends set_maximized and only then tells the window
// its new state. Qt itself would take it back only once the compositor's
// maximised configure has been acknowledged, and after that weston refuses
// every frame of the fixed size for good. Taken back in the same breath, before
// the compositor has read either request, it cancels its maximised configure
// and sends none. Qt sends its requests by what the compositor last
// configured, so the taking back goes over the window's toplevel directly;
// Qt's own state is set back so that its button reads "maximise" again.
void TakeBack(QWindow& window) {
  auto* toplevel = static_cast<xdg_toplevel*>(
      QGuiApplication::platformNativeInterface()->nativeResourceForWindow("xdg_toplevel", &window));
  if (toplevel != nullptr) {
    xdg_toplevel_unset_maximized(toplevel);
  }
  window.setWindowStates(Qt::WindowNoState);
}

}  // namespace

void RefuseMaximise(QWidget& window) {
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    return;
  }
  window.winId();
  QWindow* handle = window.windowHandle();
  QObject::connect(handle, &QWindow::windowStateChanged, handle, [handle](Qt::WindowState state) {
    if (state == Qt::WindowMaximized) {
      TakeBack(*handle);
    }
  });
}

}  // namespace petlyashka
