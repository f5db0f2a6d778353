// Prints the startup notification messages that X clients send to the root
// window (_NET_STARTUP_INFO_BEGIN, then _NET_STARTUP_INFO, 20 bytes each,
// up to a NUL), one line each once whole:
//   startup-probe
// prints "ready" once it listens, then e.g. "remove: ID=...". Exit code 1
// when there is no X server.

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "XcbProbe.h"

int main() {
  const std::optional<petlyashka::xcb::Display> display = petlyashka::xcb::Connect();
  if (!display) {
    std::cerr << "startup-probe: no X server\n";
    return 1;
  }
  xcb_connection_t* const connection = display->connection.get();
  // The messages go to the root window with the property change mask.
  const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(connection, display->root, XCB_CW_EVENT_MASK, &mask);
  // The atoms' replies come after the server has taken the mask.
  const xcb_atom_t begin = petlyashka::xcb::InternAtom(connection, "_NET_STARTUP_INFO_BEGIN");
  const xcb_atom_t more = petlyashka::xcb::InternAtom(connection, "_NET_STARTUP_INFO");
  std::cout << "ready" << std::endl;

  // Each sender's message is put together apart from the others'.
  std::map<xcb_window_t, std::string> partial;
  while (const auto event = petlyashka::xcb::Own(xcb_wait_for_event(connection))) {
    if ((event->response_type & 0x7fU) != XCB_CLIENT_MESSAGE) {
      continue;
    }
    xcb_client_message_event_t message{};
    std::memcpy(&message, event.get(), sizeof message);
    if (message.format != 8 || (message.type != begin && message.type != more)) {
      continue;
    }
    std::string& text = partial[message.window];
    if (message.type == begin) {
      text.clear();
    }
    for (const std::uint8_t byte : std::span(message.data.data8)) {
      if (byte == 0) {
        std::cout << text << std::endl;
        partial.erase(message.window);
        break;
      }
      text += static_cast<char>(byte);
    }
  }
  return 0;
}
