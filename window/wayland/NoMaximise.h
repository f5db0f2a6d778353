#pragma once

class QWidget;

namespace petlyashka {

// Where Qt draws the title bar itself and draws a maximise button whatever
// the window's flags say, a click on that button leaves the window as it
// was. The window has a fixed size and nothing to maximise into, and a
// compositor that takes the request (weston) would then end the game over the
// mismatch. Once the window has its native window.
void RefuseMaximise(QWidget& window);

}  // namespace petlyashka
