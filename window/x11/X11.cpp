/*
 * Looks up atoms and reads 32-bit window properties, handing the items back as a copy that
 * outlives the xcb reply.
 */
#include "X11.h"

#include <span>

#include "XcbReply.h"

namespace petlyashka::x11 {

using xcb::Own;

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
  return xcb::InternAtom(connection, name);
}

std::vector<std::uint32_t> Property32(xcb_connection_t* connection, xcb_window_t window,
                                      xcb_atom_t property, xcb_atom_t type) {
  // Enough for any list a window manager announces.
  constexpr std::uint32_t kMaxItems = 4096;
  // The length counts 32-bit units, so at most 16384 bytes come back and a longer list is cut
  // there.
  const auto reply = Own(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, property, type, 0, kMaxItems), nullptr));
  if (reply == nullptr || reply->type != type || reply->format != 32) {
    return {};
  }
  // The value's length is in bytes: 16 bytes make 4 items.
  const std::span items(static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get())),
                        static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / 4);
  return {items.begin(), items.end()};
}

}  // namespace petlyashka::x11
