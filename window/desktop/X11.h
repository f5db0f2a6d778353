#pragma once

#include <xcb/xcb.h>

#include <string_view>
#include <vector>

namespace petlyashka::x11 {

// The few X11 requests that Qt does not make the way the game needs them,
// over the application's own connection. Away from Qt's xcb platform there is
// no connection: callers ask Connection() first and do nothing without one.

// The application's own connection, or nullptr on any other platform.
xcb_connection_t* Connection();

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name);

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window);

// The 32-bit items of a property, or none when it is missing or of another type.
std::vector<std::uint32_t> Property32(xcb_connection_t* connection, xcb_window_t window,
                                      xcb_atom_t property, xcb_atom_t type);

}  // namespace petlyashka::x11
