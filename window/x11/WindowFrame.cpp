#include "WindowFrame.h"

#include <QAbstractNativeEventFilter>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <array>
#include <utility>

#include "NoMaximise.h"
#include "ScreenPixels.h"
#include "X11.h"

namespace petlyashka {

namespace {

// The Motif window manager hints, which EWMH window managers still read.
constexpr std::uint32_t kHintFunctions = 1U << 0U;
constexpr std::uint32_t kHintDecorations = 1U << 1U;
constexpr std::uint32_t kFunctionMove = 1U << 2U;
constexpr std::uint32_t kFunctionClose = 1U << 5U;
constexpr std::uint32_t kDecorationBorder = 1U << 1U;
constexpr std::uint32_t kDecorationTitle = 1U << 3U;

// Qt's own title bar on Wayland (its bradient decoration) centres the caption
// across the whole bar, in 14 px type, and keeps 80 px at the bar's right for
// its three buttons; the caption reads whole with as much again left of it.
constexpr int kQtTitleBarButtons = 80;
constexpr int kQtTitleFontPixels = 14;

bool QtDrawsTheTitleBar() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The frame the window manager says it put round the window, if it has said.
std::optional<QMargins> FrameExtents(xcb_connection_t* connection, xcb_window_t id) {
  const std::vector<std::uint32_t> extents = x11::Property32(
      connection, id, x11::Atom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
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
  FrameWatch(const FrameWatch&) = delete;
  FrameWatch& operator=(const FrameWatch&) = delete;
  FrameWatch(FrameWatch&&) = delete;
  FrameWatch& operator=(FrameWatch&&) = delete;
  ~FrameWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override {
    const auto changed =
        x11::EventOfType<xcb_property_notify_event_t>(eventType, message, XCB_PROPERTY_NOTIFY);
    if (changed && changed->window == id_ && changed->atom == extents_) {
      if (const std::optional<QMargins> frame = FrameExtents(connection_, id_)) {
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
  const std::array<std::uint32_t, 5> value{kHintFunctions | kHintDecorations,
                                           kFunctionMove | kFunctionClose,
                                           kDecorationTitle | kDecorationBorder, 0, 0};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                      hints, hints, 32, value.size(), value.data());
  xcb_flush(connection);
}

void PlaceFrame(QWidget& window, QPoint corner) {
  // Qt's own idea of the place, as near as its pixels come; it also tells the
  // window manager that the place is the frame's.
  window.move(FromScreenPixels(window, corner));
  xcb_connection_t* connection = x11::Connection();
  if (connection == nullptr) {
    return;
  }
  // The window manager takes the place from the window itself. Coordinates
  // travel as 32-bit items, negative ones in two's complement.
  const std::array value{static_cast<std::uint32_t>(corner.x()),
                         static_cast<std::uint32_t>(corner.y())};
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
  return std::make_unique<FrameWatch>(connection, static_cast<xcb_window_t>(window.winId()),
                                      std::move(told));
}

int TitleBarWidth(const QString& title) {
  if (!QtDrawsTheTitleBar()) {
    return 0;
  }
  QFont font = QGuiApplication::font();
  font.setPixelSize(kQtTitleFontPixels);
  return QFontMetrics(font).horizontalAdvance(title) + 2 * kQtTitleBarButtons;
}

}  // namespace petlyashka
