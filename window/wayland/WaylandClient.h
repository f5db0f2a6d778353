#pragma once

#include <dlfcn.h>

namespace petlyashka {

// The game links no Wayland library, so that a start on X11 maps none: the
// calls and interfaces it needs come from the libwayland-client that Qt's
// Wayland platform has loaded, and only there. nullptr where none is loaded.
template <typename Symbol>
Symbol* FromWaylandClient(const char* name) {
  void* library = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD);
  if (library == nullptr) {
    return nullptr;
  }
  void* symbol = dlsym(library, name);
  // Qt's platform still holds the library for the program's life.
  dlclose(library);
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): dlsym hands out symbols so
  return reinterpret_cast<Symbol*>(symbol);
}

}  // namespace petlyashka
