#include "CloseRequests.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QWindow>

#include "X11.h"

namespace petlyashka {

namespace {

// The top-level window that has a native window of that id, or nullptr.
QWindow* TopLevelWithId(xcb_window_t id) {
  const QWindowList windows = QGuiApplication::topLevelWindows();
  for (QWindow* window : windows) {
    if (window->handle() != nullptr && window->winId() == id) {
      return window;
    }
  }
  return nullptr;
}

// Every box is application-modal: while one is open it blocks every other
// window.
bool Blocked(const QWindow& window) {
  const QWindow* modal = QGuiApplication::modalWindow();
  return modal != nullptr && modal != &window;
}

// The close that Qt would send a window that nothing blocks, once the X event
// being read has been handled, as Qt's own request would come.
void SendClose(QWindow& window) {
  QMetaObject::invokeMethod(
      &window,
      [&window] {
        QCloseEvent close;
        QCoreApplication::sendEvent(&window, &close);
      },
      Qt::QueuedConnection);
}

class CloseRequestFilter final : public QAbstractNativeEventFilter {
 public:
  explicit CloseRequestFilter(xcb_connection_t* connection)
      : protocols_(x11::Atom(connection, "WM_PROTOCOLS")),
        deleteWindow_(x11::Atom(connection, "WM_DELETE_WINDOW")) {}

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override {
    if (const auto request =
            x11::EventOfType<xcb_client_message_event_t>(eventType, message, XCB_CLIENT_MESSAGE)) {
      return CloseRequested(*request);
    }
    // Workaround(destroyed-window, Qt 6.4.2; 6.8.2 too): Qt ignores its window's DestroyNotify.
    // The game's own windows are gone from Qt's list by the time a
    // DestroyNotify for them arrives.
    if (const auto destroyed =
            x11::EventOfType<xcb_destroy_notify_event_t>(eventType, message, XCB_DESTROY_NOTIFY)) {
      if (QWindow* window = TopLevelWithId(destroyed->window); window != nullptr) {
        SendClose(*window);
      }
    }
    return false;
  }

 private:
  // Workaround(x11-close-past-box, Qt 6.4.2; 6.8.2 too): Qt drops a close for a window under a box.
  // Taken here only for a window that a box blocks; Qt handles the rest.
  [[nodiscard]] bool CloseRequested(const xcb_client_message_event_t& request) const {
    if (request.type != protocols_ || request.format != 32 ||
        request.data.data32[0] != deleteWindow_) {
      return false;
    }
    QWindow* window = TopLevelWithId(request.window);
    if (window == nullptr || !Blocked(*window)) {
      return false;
    }
    SendClose(*window);
    return true;
  }

  xcb_atom_t protocols_;
  xcb_atom_t deleteWindow_;
};

}  // namespace

void LetX11CloseRequestsThroughBoxes() {
  xcb_connection_t* connection = x11::Connection();
  if (connection == nullptr) {
    return;
  }
  // Lives as long as the program: Qt keeps a pointer to it.
  static CloseRequestFilter filter(connection);
  QCoreApplication::instance()->installNativeEventFilter(&filter);
}

}  // namespace petlyashka
