#pragma once

namespace petlyashka {

// Which display server the game talks to, and how the process leaves it.
//
// Call before the application object is made: it decides which of Qt's
// platform plugins is loaded. Where no display can be opened at all it says
// so in one line on standard error and ends the process with code 1.
void ChooseDisplayServer();

// Ends the process with code once the game has been destroyed; on every
// platform but Wayland it returns, and main() returns code itself.
void LeaveDisplayServer(int code);

}  // namespace petlyashka
