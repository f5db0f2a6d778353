#pragma once

namespace petlyashka {

// A close request from outside (the window manager's on X11, the
// compositor's on Wayland, or one from the title bar that Qt draws there
// itself) reaches its window even while a message box blocks the window, and
// goes the way the window's own close() goes. Without this the player could
// not close the game from its title bar or task bar while a box is open.
//
// Qt drops such a request before any QCloseEvent exists, in the handling it
// shares between its platforms, and on Wayland no native event filter sees
// it: only Qt's private window-system event handler does, and it sees every
// platform's.
void LetQtCloseRequestsThroughBoxes();

}  // namespace petlyashka
