#pragma once

namespace petlyashka {

// Whether the game runs on Qt's Wayland platform (any of its variants:
// wayland, wayland-egl, wayland-brcm).
[[nodiscard]] bool OnWayland();

}  // namespace petlyashka
