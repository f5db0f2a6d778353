/*
 * Speaks to the window manager through X properties and messages, past Qt: one function writes the
 * frame a window wants, the other asks how thick its frame will be and waits briefly for the
 * answer. Both take the X window from winId(), which makes the native window if there is none yet,
 * and without an X connection neither does anything. The margins returned are in the X server's
 * pixels.
 */
#include "WindowFrame.h"

#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <thread>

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

// A window manager answers a frame request within a few milliseconds; one
// that does not answer must not hold up the box for long.
constexpr std::chrono::milliseconds kFrameAnswerLimit{250};

}  // namespace

void AskForFixedFrame(QWidget& window) {
  xcb_connection_t* connection = x11::Connection();
  if (connection == nullptr) {
    return;
  }
  const xcb_atom_t hints = x11::Atom(connection, "_MOTIF_WM_HINTS");
  // The first item says which others count: 1 | 2 = 3, functions and decorations. Those are 4 | 32
  // = 36 and 8 | 2 = 10; the last two items stay unflagged, so their zeros mean nothing.
  const std::array<std::uint32_t, 5> value{kHintFunctions | kHintDecorations,
                                           kFunctionMove | kFunctionClose,
                                           kDecorationTitle | kDecorationBorder, 0, 0};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                      hints, hints, 32, value.size(), value.data());
  // xcb only queues the request; the flush sends it now.
  xcb_flush(connection);
}

std::optional<QMargins> ExpectedFrame(QWindow& window) {
  xcb_connection_t* connection = x11::Connection();
  if (connection == nullptr) {
    return std::nullopt;
  }
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_window_t root = x11::RootOf(connection, id);
  const xcb_atom_t request = x11::Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
  const std::vector<std::uint32_t> supported =
      x11::Property32(connection, root, x11::Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
  // A window manager that doesn't list the request won't answer it, and the loop below would wait
  // out its whole limit.
  if (std::find(supported.begin(), supported.end(), request) == supported.end()) {
    return std::nullopt;
  }

  xcb_client_message_event_t ask{};
  ask.response_type = XCB_CLIENT_MESSAGE;
  ask.format = 32;
  ask.window = id;
  ask.type = request;
  // xcb takes every event it sends as its 32 bytes.
  std::array<char, sizeof ask> bytes{};
  std::memcpy(bytes.data(), &ask, sizeof ask);
  // The root window with these masks is where a window manager listens; ask.window still names the
  // window meant.
  xcb_send_event(connection, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 bytes.data());
  xcb_flush(connection);

  const xcb_atom_t extents = x11::Atom(connection, "_NET_FRAME_EXTENTS");
  const auto deadline = std::chrono::steady_clock::now() + kFrameAnswerLimit;
  // The answer arrives as a property on the window, so it is polled, at least once; a value
  // already there is taken at once.
  do {
    const std::vector<std::uint32_t> answer =
        x11::Property32(connection, id, extents, XCB_ATOM_CARDINAL);
    // QMargins wants left, top, right, bottom, so 1, 2, 30, 4 becomes QMargins(1, 30, 2, 4).
    if (answer.size() == 4) {
      // Left, right, top, bottom.
      return QMargins(static_cast<int>(answer[0]), static_cast<int>(answer[2]),
                      static_cast<int>(answer[1]), static_cast<int>(answer[3]));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  } while (std::chrono::steady_clock::now() < deadline);
  return std::nullopt;
}

}  // namespace petlyashka
