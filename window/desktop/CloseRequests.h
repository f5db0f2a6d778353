#pragma once

namespace petlyashka {

// A close request from the window manager reaches its window even while a
// message box blocks the window, and goes the way the window's own close()
// goes. Qt drops such a request, so without this the player could not close
// the game from its title bar or task bar while a box is open.
void LetCloseRequestsThroughBoxes();

}  // namespace petlyashka
