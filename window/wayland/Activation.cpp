#include "Activation.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace petlyashka {

namespace {

// Workaround(activation-null, Qt 6.4.2; 6.8.2 too): Qt's Wayland activation can dereference null.
// Qt 6.4's Wayland client asks the compositor for an activation token in the
// name of the window that has the focus, and takes that window's platform
// window without looking: where Qt's focus window has none left,
// requestActivate() dereferences null (QWaylandXdgSurface::requestActivate,
// Qt 6.4.2). A window without a platform window of its own cannot be
// activated either.
bool QtCanActivate(const QWidget& window) {
  const QWindow* handle = window.windowHandle();
  if (handle == nullptr || handle->handle() == nullptr) {
    return false;
  }
  const QWindow* focus = QGuiApplication::focusWindow();
  return focus == nullptr || focus->handle() != nullptr;
}

}  // namespace

void Activate(QWidget& window) {
  if (QtCanActivate(window)) {
    window.activateWindow();
  }
}

}  // namespace petlyashka
