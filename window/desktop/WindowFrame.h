#pragma once

#include <QMargins>
#include <optional>

class QWidget;
class QWindow;

namespace petlyashka {

// Asks the window manager for a title bar and a thin border, and for no
// function but moving and closing: no minimise, maximise or resize. Qt asks
// only for functions, and leaves the buttons to the window manager. To take
// effect it must come before the window is first shown; it makes the native
// window if there is none yet.
void AskForFixedFrame(QWidget& window);

// The frame the window manager will put round the window, in the screen's
// pixels, asked for before the window is shown; nothing where no X11 window
// manager tells.
std::optional<QMargins> ExpectedFrame(QWindow& window);

}  // namespace petlyashka
