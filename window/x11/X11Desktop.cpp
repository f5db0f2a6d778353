#include "X11Desktop.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <array>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

#include "X11.h"
#include "XcbReply.h"

namespace petlyashka {

namespace {

// The Motif window manager hints.
constexpr std::uint32_t kHintFunctions = 1U << 0U;
constexpr std::uint32_t kHintDecorations = 1U << 1U;
constexpr std::uint32_t kFunctionMove = 1U << 2U;
constexpr std::uint32_t kFunctionClose = 1U << 5U;
constexpr std::uint32_t kDecorationBorder = 1U << 1U;
constexpr std::uint32_t kDecorationTitle = 1U << 3U;

// A window manager that tells frames at all answers a request for one within
// a few milliseconds; one that does not is not waited on for longer.
constexpr std::chrono::milliseconds kFrameAnswer{200};

xcb_window_t IdOf(QWidget& window) {
  return static_cast<xcb_window_t>(window.winId());
}

// The frame the window manager says it put round the window, if it has said.
std::optional<QMargins> NetFrameExtents(xcb_connection_t* connection, xcb_window_t id) {
  const std::vector<std::uint32_t> extents = x11::Property32(
      connection, id, x11::Atom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
  if (extents.size() != 4) {
    return std::nullopt;
  }
  // Left, right, top, bottom.
  return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                  static_cast<int>(extents[1]), static_cast<int>(extents[3]));
}

xcb_window_t Root(xcb_connection_t* connection) {
  return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// Watches for _NET_FRAME_EXTENTS on one window.
class FrameWatch final : public QObject, public QAbstractNativeEventFilter {
 public:
  FrameWatch(xcb_connection_t* connection, xcb_window_t id, std::function<void(QMargins)> told)
      : connection_(connection),
        id_(id),
        extents_(x11::Atom(connection, "_NET_FRAME_EXTENTS")),
        told_(std::move(told)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  FrameWatch(const FrameWatch&) = delete;
  FrameWatch& operator=(const FrameWatch&) = delete;
  FrameWatch(FrameWatch&&) = delete;
  FrameWatch& operator=(FrameWatch&&) = delete;
  ~FrameWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override {
    const auto changed =
        x11::EventOfType<xcb_property_notify_event_t>(eventType, message, XCB_PROPERTY_NOTIFY);
    if (changed && changed->window == id_ && changed->atom == extents_) {
      if (const std::optional<QMargins> frame = NetFrameExtents(connection_, id_)) {
        told_(*frame);
      }
    }
    return false;
  }

 private:
  xcb_connection_t* connection_;
  xcb_window_t id_;
  xcb_atom_t extents_;
  std::function<void(QMargins)> told_;
};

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

}  // namespace

X11Desktop::X11Desktop(xcb_connection_t* connection) : connection_(connection) {
  QCoreApplication::instance()->installNativeEventFilter(&destroyed_);
}

X11Desktop::~X11Desktop() {
  QCoreApplication::instance()->removeNativeEventFilter(&destroyed_);
}

// Workaround(motif-decorations, Qt 6.4.2): Qt's xcb asks only for functions, so buttons stay drawn.
// Qt turns the window's flags into the hints' functions alone, and leaves the
// decorations to the window manager, which then draws the buttons the flags
// leave out.
void X11Desktop::AskForFixedFrame(QWidget& window) {
  const xcb_atom_t hints = x11::Atom(connection_, "_MOTIF_WM_HINTS");
  const std::array<std::uint32_t, 5> value{kHintFunctions | kHintDecorations,
                                           kFunctionMove | kFunctionClose,
                                           kDecorationTitle | kDecorationBorder, 0, 0};
  xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, IdOf(window), hints, hints, 32,
                      value.size(), value.data());
  xcb_flush(connection_);
}

void X11Desktop::PutToThePixel(QWidget& window, QPoint corner) {
  // The window manager takes the place from the window itself. Coordinates
  // travel as 32-bit items, negative ones in two's complement.
  const std::array value{static_cast<std::uint32_t>(corner.x()),
                         static_cast<std::uint32_t>(corner.y())};
  xcb_configure_window(connection_, IdOf(window), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y,
                       value.data());
  xcb_flush(connection_);
}

std::optional<QMargins> X11Desktop::FrameTold(QWidget& window) {
  return NetFrameExtents(connection_, IdOf(window));
}

std::optional<QMargins> X11Desktop::FrameAskedFor(QWidget& window) {
  const xcb_window_t id = IdOf(window);
  if (std::optional<QMargins> told = NetFrameExtents(connection_, id)) {
    return told;
  }
  const xcb_window_t root = Root(connection_);
  if (x11::Property32(connection_, root, x11::Atom(connection_, "_NET_SUPPORTING_WM_CHECK"),
                      XCB_ATOM_WINDOW)
          .empty()) {
    return std::nullopt;
  }
  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = id;
  request.type = x11::Atom(connection_, "_NET_REQUEST_FRAME_EXTENTS");
  // Every event travels as the same 32 bytes.
  std::array<char, sizeof request> bytes{};
  std::memcpy(bytes.data(), &request, sizeof request);
  xcb_send_event(connection_, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 bytes.data());
  xcb_flush(connection_);
  const auto deadline = std::chrono::steady_clock::now() + kFrameAnswer;
  while (std::chrono::steady_clock::now() < deadline) {
    if (std::optional<QMargins> told = NetFrameExtents(connection_, id)) {
      return told;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return std::nullopt;
}

std::unique_ptr<QObject> X11Desktop::OnFrameTold(QWidget& window,
                                                 std::function<void(QMargins)> told) {
  return std::make_unique<FrameWatch>(connection_, IdOf(window), std::move(told));
}

// Workaround(cursor-hotspot, Qt 6.4.2; 6.8.2 too): Qt's xcb hands a hot spot on unscaled.
// Qt takes the hot spot in the design's pixels, but its X11 backend hands
// it to the server unscaled, against the image's device pixels.
int X11Desktop::CursorHotSpot(int designHotSpot, int scale) {
  return designHotSpot * scale;
}

std::optional<QPoint> X11Desktop::InsideOnScreen(QWidget& window) {
  const auto translated = xcb::Own(xcb_translate_coordinates_reply(
      connection_, xcb_translate_coordinates(connection_, IdOf(window), Root(connection_), 0, 0),
      nullptr));
  if (translated == nullptr) {
    return std::nullopt;
  }
  return QPoint(translated->dst_x, translated->dst_y);
}

// Workaround(destroyed-window, Qt 6.4.2; 6.8.2 too): Qt ignores its window's DestroyNotify.
// The game's own windows are gone from Qt's list by the time a DestroyNotify
// for them arrives. The close comes once the X event being read has been
// handled, as Qt's own request would come.
bool X11Desktop::DestroyedWindows::nativeEventFilter(const QByteArray& eventType, void* message,
                                                     qintptr* /*result*/) {
  const auto destroyed =
      x11::EventOfType<xcb_destroy_notify_event_t>(eventType, message, XCB_DESTROY_NOTIFY);
  if (!destroyed) {
    return false;
  }
  if (QWindow* window = TopLevelWithId(destroyed->window); window != nullptr) {
    QMetaObject::invokeMethod(
        window,
        [window] {
          QCloseEvent close;
          QCoreApplication::sendEvent(window, &close);
        },
        Qt::QueuedConnection);
  }
  return false;
}

}  // namespace petlyashka
