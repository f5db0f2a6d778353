#pragma once

#include <xcb/xcb.h>

#include <memory>
#include <optional>

#include "XcbReply.h"

// The probes' own connection to the X server of DISPLAY, with its screen's
// root window.
namespace petlyashka::xcb {

using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

struct Display {
  Connection connection;
  xcb_window_t root;
};

// None where no X server takes the connection.
inline std::optional<Display> Connect() {
  int screenNumber = 0;
  Connection connection(xcb_connect(nullptr, &screenNumber), &xcb_disconnect);
  if (xcb_connection_has_error(connection.get()) != 0) {
    return std::nullopt;
  }
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
  for (int i = 0; i < screenNumber; ++i) {
    xcb_screen_next(&screens);
  }
  const xcb_window_t root = screens.data->root;
  return Display{std::move(connection), root};
}

}  // namespace petlyashka::xcb
