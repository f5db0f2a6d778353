#pragma once

#include <xcb/xcb.h>

#include <QByteArray>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace petlyashka::x11 {

// The few X11 requests that Qt does not make the way the game needs them,
// over the application's own connection.

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name);

// The 32-bit items of a property, or none when it is missing or of another type.
std::vector<std::uint32_t> Property32(xcb_connection_t* connection, xcb_window_t window,
                                      xcb_atom_t property, xcb_atom_t type);

// The event that Qt hands a native event filter, as the xcb event it is, when
// it is one of that response type (sent by another client or not).
template <typename Event>
std::optional<Event> EventOfType(const QByteArray& eventType, void* message,
                                 std::uint8_t responseType) {
  if (eventType != "xcb_generic_event_t") {
    return std::nullopt;
  }
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  constexpr std::uint8_t kSentFlag = 0x80;
  if ((event->response_type & ~kSentFlag) != responseType) {
    return std::nullopt;
  }
  // Every event comes in the same 32 bytes, read here as what it is.
  Event typed{};
  std::memcpy(&typed, event, sizeof typed);
  return typed;
}

}  // namespace petlyashka::x11
