#pragma once

namespace petlyashka {

// On X11, the window manager's close request (WM_DELETE_WINDOW) reaches its
// window even while a message box blocks the window, and goes the way the
// window's own close() goes. Qt drops such a request once it has become its
// own close event, so without this the player could not close the game from
// its title bar or task bar while a box is open.
//
// A top-level window that another client destroys (an XDestroyWindow, as
// xdotool windowclose sends) is taken as a close request too: the game would
// otherwise run on for ever with no window at all.
//
// Both are read off the X events as they come, before Qt handles them.
// Elsewhere than on Qt's xcb platform this does nothing.
void LetX11CloseRequestsThroughBoxes();

}  // namespace petlyashka
