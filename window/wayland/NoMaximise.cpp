#include "NoMaximise.h"

#include <qpa/qplatformnativeinterface.h>
#include <wayland-client-core.h>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include "WaylandClient.h"
#include "xdg-shell-client-protocol.h"

namespace petlyashka {

namespace {

// xdg_toplevel_unset_maximized() of xdg-shell's client header, through the
// library's own calls.
void UnsetMaximized(wl_proxy* toplevel) {
  static auto* const marshal =
      FromWaylandClient<decltype(wl_proxy_marshal_flags)>("wl_proxy_marshal_flags");
  static auto* const version =
      FromWaylandClient<decltype(wl_proxy_get_version)>("wl_proxy_get_version");
  if (marshal != nullptr && version != nullptr) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-vararg): the library's request call takes varargs
    marshal(toplevel, XDG_TOPLEVEL_UNSET_MAXIMIZED, nullptr, version(toplevel), 0);
  }
}

// Workaround(wayland-maximise, Qt 6.4.2; 6.8.2 too): Qt's title bar maximises a fixed window.
// Qt's title-bar button sends set_maximized and only then tells the window
// its new state. Qt itself would take it back only once the compositor's
// maximised configure has been acknowledged, and after that weston refuses
// every frame of the fixed size for good. Taken back in the same breath, before
// the compositor has read either request, it cancels its maximised configure
// and sends none. Qt sends its requests by what the compositor last
// configured, so the taking back goes over the window's toplevel directly;
// Qt's own state is set back so that its button reads "maximise" again.
void TakeBack(QWindow& window) {
  auto* toplevel = static_cast<wl_proxy*>(
      QGuiApplication::platformNativeInterface()->nativeResourceForWindow("xdg_toplevel", &window));
  if (toplevel != nullptr) {
    UnsetMaximized(toplevel);
  }
  window.setWindowStates(Qt::WindowNoState);
}

}  // namespace

void RefuseMaximise(QWidget& window) {
  QWindow* handle = window.windowHandle();
  QObject::connect(handle, &QWindow::windowStateChanged, handle, [handle](Qt::WindowState state) {
    if (state == Qt::WindowMaximized) {
      TakeBack(*handle);
    }
  });
}

}  // namespace petlyashka
