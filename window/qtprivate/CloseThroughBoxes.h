#pragma once

namespace petlyashka {

// Off X11, a close request from outside (on Wayland the compositor's, or one
// from the title bar that Qt draws there itself) reaches its window even
// while a message box blocks the window, and goes the way the window's own
// close() goes, as X11's does (LetX11CloseRequestsThroughBoxes). Without
// this the player could not close the game there while a box is open.
//
// Qt drops such a request before any QCloseEvent exists, in the handling it
// shares between its platforms, and on Wayland no native event filter sees
// it: only Qt's private window-system event handler does. On X11 this does
// nothing.
void LetQtCloseRequestsThroughBoxes();

}  // namespace petlyashka
