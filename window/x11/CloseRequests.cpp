#include "CloseRequests.h"

#include <qpa/qwindowsysteminterface.h>
#include <qpa/qwindowsysteminterface_p.h>
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QWindow>

#include "X11.h"

namespace petlyashka {

namespace {

// The top-level window that has a native window of that id, or nullptr.
QWindow* TopLevelWithId(WId id) {
  const QWindowList windows = QGuiApplication::topLevelWindows();
  for (QWindow* window : windows) {
    if (window->handle() != nullptr && window->winId() == id) {
      return window;
    }
  }
  return nullptr;
}

// Every platform plugin hands a close request to Qt as the same window-system
// event, and Qt drops it for a window that a modal window blocks before any
// QCloseEvent exists: no event filter ever sees it. It is picked up here, at
// the one place all of them pass, and delivered as Qt would deliver it to a
// window that nothing blocks.
class CloseThroughBoxes final : public QWindowSystemEventHandler {
 public:
  bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* event) override {
    if (event->type == QWindowSystemInterfacePrivate::Close) {
      auto* request = static_cast<QWindowSystemInterfacePrivate::CloseEvent*>(event);
      QWindow* window = request->window;
      if (window != nullptr && Blocked(*window)) {
        QCloseEvent close;
        QCoreApplication::sendEvent(window, &close);
        request->eventAccepted = close.isAccepted();
        return true;
      }
    }
    return QWindowSystemEventHandler::sendEvent(event);
  }

 private:
  // Every box is application-modal: while one is open it blocks every other
  // window.
  static bool Blocked(const QWindow& window) {
    const QWindow* modal = QGuiApplication::modalWindow();
    return modal != nullptr && modal != &window;
  }
};

// On X11 a window destroyed by another client only says so in a
// DestroyNotify; the game's own windows are gone from Qt's list by the time
// theirs arrives.
class DestroyedFromOutside final : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override {
    const auto destroyed =
        x11::EventOfType<xcb_destroy_notify_event_t>(eventType, message, XCB_DESTROY_NOTIFY);
    if (!destroyed) {
      return false;
    }
    if (QWindow* window = TopLevelWithId(destroyed->window); window != nullptr) {
      // The window manager's close, in the same words.
      QWindowSystemInterface::handleCloseEvent(window);
    }
    return false;
  }
};

}  // namespace

void LetCloseRequestsThroughBoxes() {
  // Both live as long as the program: Qt keeps pointers to them.
  static CloseThroughBoxes closes;
  QWindowSystemInterfacePrivate::installWindowSystemEventHandler(&closes);
  if (x11::Connection() != nullptr) {
    static DestroyedFromOutside destroys;
    QCoreApplication::instance()->installNativeEventFilter(&destroys);
  }
}

}  // namespace petlyashka
