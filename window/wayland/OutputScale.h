#pragma once

#include <optional>

class QScreen;

namespace petlyashka {

// Workaround(output-scale, Qt 6.4.2; 6.8.2 too): Qt tells no output's fractional scale at first.
// How many of its own pixels the output that screen stands for gives each of
// the compositor's units: 1.25 on an output at 125 %, which Qt's Wayland
// client takes for a buffer scale of 2 and tells nowhere. Its current mode
// over Qt's size of it, as the compositor tells them on a connection of its
// own; none off Wayland, or where the compositor tells no mode.
[[nodiscard]] std::optional<double> OutputScale(const QScreen& screen);

}  // namespace petlyashka
