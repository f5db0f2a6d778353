#include "Activation.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include "OnWayland.h"

namespace petlyashka {

namespace {

// A window without a platform window of its own cannot be activated.
//
// Qt's focus window may have lost its platform window: a box closed before
// the news that it took the keyboard came in is made the focus window when
// that news comes, closed as it is. Every platform but Wayland activates the
// window asked for all the same, so only there is the request held back.
// Workaround(activation-null, Qt 6.4.2; 6.8.2 too): Qt's Wayland activation can dereference null.
// Qt's Wayland client asks for an activation token in the name of the focus
// window and takes that window's platform window without looking, so
// requestActivate() dereferences null where the focus window has none left
// (QWaylandXdgSurface::requestActivate).
bool QtCanActivate(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  if (handle == nullptr || handle->handle() == nullptr) {
    return false;
  }
  const QWindow* focus = QGuiApplication::focusWindow();
  return focus == nullptr || focus->handle() != nullptr || !OnWayland();
}

}  // namespace

void Activate(QWidget& window) {
  if (QtCanActivate(window)) {
    window.activateWindow();
  }
}

}  // namespace petlyashka
