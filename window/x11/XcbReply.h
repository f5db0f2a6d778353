#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

// What every xcb client of this project needs, the game and its test probes
// alike, and nothing of Qt: xcb hands every reply and event over to be freed
// with free(), and atoms are asked for by name.
namespace petlyashka::xcb {

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> Own(Reply* reply) {
  return Owned<Reply>(reply, &std::free);
}

// The atom of name, or XCB_ATOM_NONE where the server does not answer.
inline xcb_atom_t InternAtom(xcb_connection_t* connection, std::string_view name) {
  const auto reply = Own(xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
      nullptr));
  return reply == nullptr ? xcb_atom_t{XCB_ATOM_NONE} : reply->atom;
}

}  // namespace petlyashka::xcb
