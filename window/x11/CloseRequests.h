#pragma once

namespace petlyashka {

// A close request from outside, from the window manager on X11 or the
// compositor or Qt's own title bar on Wayland, reaches its window even while
// a message box blocks the window, and goes the way the window's own close()
// goes. Qt drops such a request in its platform-independent handling, so
// without this the player could not close the game from its title bar or
// task bar while a box is open.
//
// On X11 a top-level window that another client destroys (an XDestroyWindow,
// as xdotool windowclose sends) is taken as a close request too: the game
// would otherwise run on for ever with no window at all.
void LetCloseRequestsThroughBoxes();

}  // namespace petlyashka
