#pragma once

#include <QTest>
#include <QWidget>

namespace petlyashka::testing {

// Shows the window and makes it the active one, as main() leaves the game's
// window, and waits until the window system says so: keys go to the active
// window only. False if it never became active.
inline bool ShowActive(QWidget& window) {
  window.show();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

}  // namespace petlyashka::testing
