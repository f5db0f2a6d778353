#pragma once

#include <QString>

namespace petlyashka {

// The narrowest window whose caption reads whole in the title bar that Qt
// draws itself on Wayland; 0 elsewhere, where the window manager draws it.
[[nodiscard]] int TitleBarWidth(const QString& title);

}  // namespace petlyashka
