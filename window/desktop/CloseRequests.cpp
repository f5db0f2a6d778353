#include "CloseRequests.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QWindow>
#include <cstring>

#include "X11.h"

namespace petlyashka {

namespace {

// On X11 a close request is a WM_DELETE_WINDOW client message.
class CloseRequestFilter final : public QAbstractNativeEventFilter {
 public:
  explicit CloseRequestFilter(xcb_connection_t* connection)
      : protocols_(x11::Atom(connection, "WM_PROTOCOLS")),
        deleteWindow_(x11::Atom(connection, "WM_DELETE_WINDOW")) {}

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override {
    if (eventType != "xcb_generic_event_t") {
      return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    constexpr std::uint8_t kSentFlag = 0x80;
    if ((event->response_type & ~kSentFlag) != XCB_CLIENT_MESSAGE) {
      return false;
    }
    // Every event comes in the same 32 bytes, read here as what it is.
    xcb_client_message_event_t request{};
    std::memcpy(&request, event, sizeof request);
    if (request.format != 32 || request.type != protocols_ ||
        request.data.data32[0] != deleteWindow_) {
      return false;
    }
    QWindow* target = BlockedWindow(request.window);
    if (target == nullptr) {
      return false;  // Qt delivers it itself
    }
    // Queued, so that the close runs from the event loop as Qt's own would,
    // not from inside the connection's event reading.
    QMetaObject::invokeMethod(
        target, [target] { target->close(); }, Qt::QueuedConnection);
    return true;
  }

 private:
  // The top-level window with that id while a modal window other than
  // itself is open, or nullptr.
  static QWindow* BlockedWindow(xcb_window_t id) {
    const QWindow* modal = QGuiApplication::modalWindow();
    if (modal == nullptr) {
      return nullptr;
    }
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (QWindow* window : windows) {
      if (window != modal && window->handle() != nullptr && window->winId() == id) {
        return window;
      }
    }
    return nullptr;
  }

  xcb_atom_t protocols_;
  xcb_atom_t deleteWindow_;
};

}  // namespace

void LetCloseRequestsThroughBoxes() {
  xcb_connection_t* connection = x11::Connection();
  if (connection == nullptr) {
    return;
  }
  // Lives as long as the program: the application keeps a pointer to it.
  static CloseRequestFilter filter(connection);
  QCoreApplication::instance()->installNativeEventFilter(&filter);
}

}  // namespace petlyashka
