// Reads a property of the first window mapped on the root window as it was
// the moment the X server mapped it, for the end-to-end tests:
//   map-probe READY_FILE PROPERTY
// creates READY_FILE once it watches, then waits for a client window to be
// mapped and prints its _NET_WM_NAME on one line and PROPERTY on the next,
// as "xprop -notype -f PROPERTY 32c" prints it ("PROPERTY = 1, 2, ..." or
// "PROPERTY:  not found."). Exit code 1 when there is no X server or the
// order of the window's changes leaves the property at the map unknown.
//
// A look at the property after the MapNotify would be too late: the program
// may have set it in between. So the window's property changes are watched
// from its creation, and the property is read inside a server grab, where no
// other client can change anything: an event's sequence number then says
// whether the server made it before or after the read. The property at the
// map is the last read before it, or, where it changed in between, the first
// read after the change, provided it did not change again after the map
// before that read.

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "XcbProbe.h"

namespace {

using petlyashka::xcb::Own;
using petlyashka::xcb::Owned;

// Events with no sent flag: the server's own.
std::uint8_t TypeOf(const xcb_generic_event_t& event) {
  constexpr std::uint8_t kSentFlag = 0x80;
  return event.response_type & static_cast<std::uint8_t>(~kSentFlag);
}

// Every event comes in the same 32 bytes, read here as what it is.
template <typename Event>
Event As(const xcb_generic_event_t& event) {
  Event typed{};
  std::memcpy(&typed, &event, sizeof typed);
  return typed;
}

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
  return petlyashka::xcb::InternAtom(connection, name);
}

// A property as xprop prints it: 32-bit items in decimal, or not found.
std::string Printed(std::string_view name, const xcb_get_property_reply_t* reply) {
  if (reply == nullptr || reply->type == XCB_ATOM_NONE || reply->format != 32) {
    return std::string(name) + ":  not found.";
  }
  const std::span items(static_cast<const std::uint32_t*>(xcb_get_property_value(reply)),
                        static_cast<std::size_t>(xcb_get_property_value_length(reply)) / 4);
  std::string line = std::string(name) + " =";
  const char* separator = " ";
  for (const std::uint32_t item : items) {
    line += separator + std::to_string(item);
    separator = ", ";
  }
  return line;
}

std::string Name(xcb_connection_t* connection, xcb_window_t window) {
  constexpr std::uint32_t kLongest = 1024;
  const auto reply = Own(xcb_get_property_reply(
      connection,
      xcb_get_property(connection, 0, window, Atom(connection, "_NET_WM_NAME"),
                       Atom(connection, "UTF8_STRING"), 0, kLongest),
      nullptr));
  if (reply == nullptr) {
    return {};
  }
  return {static_cast<const char*>(xcb_get_property_value(reply.get())),
          static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
}

// One read of the property, and the sequence number from which on events were
// made after it.
struct Read {
  std::uint32_t after;
  std::string printed;
};

class Probe {
 public:
  Probe(xcb_connection_t* connection, std::string_view property)
      : connection_(connection), name_(property), property_(Atom(connection, property)) {}

  // The window's property changes watched from now on, and the property read.
  void Watch(xcb_window_t window) { ReadNow(window, true); }

  // True when the event changed the property of a watched window; a change
  // made after the last read is read anew.
  bool Changed(const xcb_property_notify_event_t& changed, std::uint32_t sequence) {
    const auto reads = watched_.find(changed.window);
    if (changed.atom != property_ || reads == watched_.end()) {
      return false;
    }
    if (sequence >= reads->second.back().after) {
      ReadNow(changed.window, false);
    }
    return true;
  }

  // The next event, from those already read ahead first.
  Owned<xcb_generic_event_t> Next() {
    if (!ahead_.empty()) {
      Owned<xcb_generic_event_t> event = std::move(ahead_.front());
      ahead_.pop_front();
      return event;
    }
    return Own(xcb_wait_for_event(connection_));
  }

  // The property at the map, or nothing where it is unknown.
  const std::string* AtMap(xcb_window_t window, std::uint32_t sequence,
                           const std::vector<std::uint32_t>& changesBefore) {
    const auto watched = watched_.find(window);
    if (watched == watched_.end() || sequence < watched->second.front().after) {
      return nullptr;  // mapped before it was watched
    }
    const std::vector<Read>& reads = watched->second;
    // The last read before the map.
    std::size_t at = 0;
    while (at + 1 < reads.size() && sequence >= reads[at + 1].after) {
      ++at;
    }
    const std::uint32_t from = reads[at].after;
    bool changedSince = false;
    for (const std::uint32_t sequence : changesBefore) {
      changedSince = changedSince || sequence >= from;
    }
    if (!changedSince) {
      return &reads[at].printed;
    }
    if (at + 1 == reads.size()) {
      return nullptr;
    }
    // A change after the map that came before the next read spoils that read.
    while (xcb_generic_event_t* queued = xcb_poll_for_queued_event(connection_)) {
      ahead_.push_back(Own(queued));
    }
    for (const auto& event : ahead_) {
      if (TypeOf(*event) == XCB_PROPERTY_NOTIFY) {
        const auto changed = As<xcb_property_notify_event_t>(*event);
        if (changed.window == window && changed.atom == property_ &&
            event->full_sequence < reads[at + 1].after) {
          return nullptr;
        }
      }
    }
    return &reads[at + 1].printed;
  }

 private:
  // Inside a grab, so that nothing changes between the two.
  void ReadNow(xcb_window_t window, bool startWatching) {
    xcb_grab_server(connection_);
    if (startWatching) {
      const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
      xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &mask);
    }
    // Everything of the property, however large: the length counts 4-byte units.
    constexpr std::uint32_t kAll = 1U << 28U;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection_, 0, window, property_, XCB_ATOM_ANY, 0, kAll);
    const xcb_void_cookie_t ungrab = xcb_ungrab_server(connection_);
    const auto reply = Own(xcb_get_property_reply(connection_, cookie, nullptr));
    watched_[window].push_back({ungrab.sequence, Printed(name_, reply.get())});
  }

  xcb_connection_t* connection_;
  std::string name_;
  xcb_atom_t property_;
  std::map<xcb_window_t, std::vector<Read>> watched_;
  std::deque<Owned<xcb_generic_event_t>> ahead_;
};

}  // namespace

int main(int argc, char* argv[]) {
  const std::span args(argv, static_cast<std::size_t>(argc));
  if (args.size() != 3) {
    std::cerr << "usage: map-probe READY_FILE PROPERTY\n";
    return 2;
  }
  const std::optional<petlyashka::xcb::Display> display = petlyashka::xcb::Connect();
  if (!display) {
    std::cerr << "map-probe: no X server\n";
    return 1;
  }
  xcb_connection_t* const connection = display->connection.get();
  const xcb_window_t root = display->root;
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  const auto selected =
      Own(xcb_request_check(connection, xcb_change_window_attributes_checked(
                                            connection, root, XCB_CW_EVENT_MASK, &mask)));
  if (selected != nullptr) {
    std::cerr << "map-probe: cannot watch the root window\n";
    return 1;
  }
  std::ofstream(args[1]) << "watching\n";

  Probe probe(connection, args[2]);
  // Changes of the property per window, by sequence number, as they came.
  std::map<xcb_window_t, std::vector<std::uint32_t>> changes;
  while (Owned<xcb_generic_event_t> event = probe.Next()) {
    switch (TypeOf(*event)) {
      case XCB_CREATE_NOTIFY: {
        const auto created = As<xcb_create_notify_event_t>(*event);
        if (created.parent == root && created.override_redirect == 0) {
          probe.Watch(created.window);
        }
        break;
      }
      case XCB_PROPERTY_NOTIFY: {
        const auto changed = As<xcb_property_notify_event_t>(*event);
        if (probe.Changed(changed, event->full_sequence)) {
          changes[changed.window].push_back(event->full_sequence);
        }
        break;
      }
      case XCB_MAP_NOTIFY: {
        const auto mapped = As<xcb_map_notify_event_t>(*event);
        if (mapped.override_redirect != 0 || mapped.event != root) {
          break;
        }
        const std::string* atMap =
            probe.AtMap(mapped.window, event->full_sequence, changes[mapped.window]);
        if (atMap == nullptr) {
          std::cerr << "map-probe: the window was mapped before it was watched, or its property "
                       "changed both before and after the map\n";
          return 1;
        }
        std::cout << Name(connection, mapped.window) << '\n' << *atMap << '\n';
        return 0;
      }
      default:
        break;
    }
  }
  std::cerr << "map-probe: the X server went away\n";
  return 1;
}
