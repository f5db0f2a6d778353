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
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace {

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }  // NOLINT(*-no-malloc): xcb's own
};

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
  const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
      nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

int main() {
  int screen_number = 0;
  const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection(
      xcb_connect(nullptr, &screen_number), xcb_disconnect);
  if (xcb_connection_has_error(connection.get()) != 0) {
    std::cerr << "startup-probe: no X server\n";
    return 1;
  }
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
  for (int i = 0; i < screen_number; ++i) {
    xcb_screen_next(&screens);
  }
  // The messages go to the root window with the property change mask.
  const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(connection.get(), screens.data->root, XCB_CW_EVENT_MASK, &mask);
  // The atoms' replies come after the server has taken the mask.
  const xcb_atom_t begin = Atom(connection.get(), "_NET_STARTUP_INFO_BEGIN");
  const xcb_atom_t more = Atom(connection.get(), "_NET_STARTUP_INFO");
  std::cout << "ready" << std::endl;

  // Each sender's message is put together apart from the others'.
  std::map<xcb_window_t, std::string> partial;
  while (const std::unique_ptr<xcb_generic_event_t, FreeReply> event{
      xcb_wait_for_event(connection.get())}) {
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
