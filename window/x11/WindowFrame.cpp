/*
 * Reads and sets a window's X11 frame with raw xcb requests and properties. The public functions
 * first fetch the connection from x11::Connection(); where it is null they return nothing, except
 * that AskForFixedFrame turns to RefuseMaximise. Frame sizes come from FrameExtents, which
 * ToldFrame calls once, FrameWatch on a change of the property, and AskedFrame repeatedly until a
 * deadline. The functions that only send requests flush at the end and do not wait for a reply.
 */
#include "WindowFrame.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <array>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

#include "NoMaximise.h"
#include "X11.h"
#include "XcbReply.h"

namespace petlyashka {

namespace {

// The Motif window manager hints, which EWMH window managers still read.
constexpr std::uint32_t kHintFunctions = 1U << 0U;
constexpr std::uint32_t kHintDecorations = 1U << 1U;
constexpr std::uint32_t kFunctionMove = 1U << 2U;
constexpr std::uint32_t kFunctionClose = 1U << 5U;
constexpr std::uint32_t kDecorationBorder = 1U << 1U;
constexpr std::uint32_t kDecorationTitle = 1U << 3U;

// A window manager that tells frames at all answers a request for one within
// a few milliseconds; one that does not is not waited on for longer.
constexpr std::chrono::milliseconds kFrameAnswer{200};

// The frame the window manager says it put round the window, if it has said.
std::optional<QMargins> FrameExtents(xcb_connection_t* connection, xcb_window_t id) {
  const std::vector<std::uint32_t> extents = x11::Property32(
      connection, id, x11::Atom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
  // A missing property comes back as an empty list, so a frame not told yet ends here too.
  // QMargins takes left, top, right, bottom, so the middle items change places: 4, 5, 24, 6
  // becomes left 4, top 24, right 5, bottom 6.
  if (extents.size() != 4) {
    return std::nullopt;
  }
  // Left, right, top, bottom.
  return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                  static_cast<int>(extents[1]), static_cast<int>(extents[3]));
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
  // The filter is registered by its address, so a copy or a moved object would not be the one Qt
  // calls.
  FrameWatch(const FrameWatch&) = delete;
  FrameWatch& operator=(const FrameWatch&) = delete;
  FrameWatch(FrameWatch&&) = delete;
  FrameWatch& operator=(FrameWatch&&) = delete;
  ~FrameWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override {
    const auto changed =
        x11::EventOfType<xcb_property_notify_event_t>(eventType, message, XCB_PROPERTY_NOTIFY);
    // The event names the property but carries no value, hence the fresh read below. When the
    // property has been deleted that read gives nothing, and told_ is not called.
    if (changed && changed->window == id_ && changed->atom == extents_) {
      if (const std::optional<QMargins> frame = FrameExtents(connection_, id_)) {
        told_(*frame);
      }
    }
    // False leaves the event to Qt as well.
    return false;
  }

 private:
  xcb_connection_t* connection_;
  xcb_window_t id_;
  xcb_atom_t extents_;
  std::function<void(QMargins)> told_;
};

}  // namespace

void AskForFixedFrame(QWidget& window) {
  xcb_connection_t* connection = x11::Connection();
  if (connection == nullptr) {
    // Not X11, so no window manager to ask: on Wayland Qt draws the frame
    // itself, and on the offscreen platform there is none.
    RefuseMaximise(window);
    return;
  }
  const xcb_atom_t hints = x11::Atom(connection, "_MOTIF_WM_HINTS");
  // The first item, 3, marks the functions and decorations items as filled in. Functions come to 4
  // + 32 = 36 and decorations to 8 + 2 = 10; the last two items stay 0 and unflagged.
  const std::array<std::uint32_t, 5> value{kHintFunctions | kHintDecorations,
                                           kFunctionMove | kFunctionClose,
                                           kDecorationTitle | kDecorationBorder, 0, 0};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                      hints, hints, 32, value.size(), value.data());
  // xcb buffers requests, so without the flush the hints could reach the server after the window
  // is shown.
  xcb_flush(connection);
}

void MoveFrame(QWidget& window, QPoint corner) {
  xcb_connection_t* connection = x11::Connection();
  if (connection == nullptr) {
    return;
  }
  // The window manager takes the place from the window itself. Coordinates
  // travel as 32-bit items, negative ones in two's complement.
  const std::array value{static_cast<std::uint32_t>(corner.x()),
                         static_cast<std::uint32_t>(corner.y())};
  // The values must stand in the order of the mask's bits, x before y. An x of -8 travels as
  // 4294967288.
  xcb_configure_window(connection, static_cast<xcb_window_t>(window.winId()),
                       XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, value.data());
  xcb_flush(connection);
}

std::optional<QMargins> ToldFrame(QWindow& window) {
  xcb_connection_t* connection = x11::Connection();
  if (connection == nullptr) {
    return std::nullopt;
  }
  return FrameExtents(connection, static_cast<xcb_window_t>(window.winId()));
}

std::unique_ptr<QObject> WatchFrame(QWindow& window, std::function<void(QMargins)> told) {
  xcb_connection_t* connection = x11::Connection();
  if (connection == nullptr) {
    return nullptr;
  }
  // Only changes from now on are reported; a frame already told has to be read with ToldFrame.
  // Destroying the returned object takes the filter out again.
  return std::make_unique<FrameWatch>(connection, static_cast<xcb_window_t>(window.winId()),
                                      std::move(told));
}

std::optional<QPoint> InsideOnScreen(QWindow& window) {
  xcb_connection_t* connection = x11::Connection();
  if (connection == nullptr) {
    return std::nullopt;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  // Translates the window's own origin, 0, 0, into the root's coordinates. This waits for the
  // server's reply, and a failed request shows only as a null one.
  const auto translated = xcb::Own(xcb_translate_coordinates_reply(
      connection,
      xcb_translate_coordinates(connection, static_cast<xcb_window_t>(window.winId()), root, 0, 0),
      nullptr));
  if (translated == nullptr) {
    return std::nullopt;
  }
  return QPoint(translated->dst_x, translated->dst_y);
}

std::optional<QMargins> AskedFrame(QWindow& window) {
  xcb_connection_t* connection = x11::Connection();
  if (connection == nullptr) {
    return std::nullopt;
  }
  const auto id = static_cast<xcb_window_t>(window.winId());
  if (std::optional<QMargins> told = FrameExtents(connection, id)) {
    return told;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  // With no window manager announced on the root nobody would answer, and the loop below would
  // wait out its full 200 ms.
  if (x11::Property32(connection, root, x11::Atom(connection, "_NET_SUPPORTING_WM_CHECK"),
                      XCB_ATOM_WINDOW)
          .empty()) {
    return std::nullopt;
  }
  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = id;
  request.type = x11::Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
  // Every event travels as the same 32 bytes.
  std::array<char, sizeof request> bytes{};
  std::memcpy(bytes.data(), &request, sizeof request);
  // Sent to the root with these two masks, the message reaches the window manager, which listens
  // there.
  xcb_send_event(connection, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 bytes.data());
  xcb_flush(connection);
  const auto deadline = std::chrono::steady_clock::now() + kFrameAnswer;
  // Blocks the calling thread, reading the property about once a millisecond; Qt's event loop does
  // not run meanwhile.
  while (std::chrono::steady_clock::now() < deadline) {
    if (std::optional<QMargins> told = FrameExtents(connection, id)) {
      return told;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return std::nullopt;
}

}  // namespace petlyashka
