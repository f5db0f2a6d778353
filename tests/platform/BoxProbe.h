#pragma once

#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "OpenBoxes.h"

namespace petlyashka::testing {

// Drives the message boxes that the code under test opens, from inside their
// own nested loops: every few milliseconds while a box is on top, `step` is
// called with it. A box left on top for seconds is taken down by the guard.
class BoxProbe {
 public:
  explicit BoxProbe(std::function<void(QMessageBox&)> step);

  [[nodiscard]] int Stuck() const { return guard_.Stuck(); }

 private:
  std::function<void(QMessageBox&)> step_;
  QTimer poll_;
  StuckBoxGuard guard_;
};

// Presses the box's one button as the player would, with the mouse.
void ClickOk(QMessageBox& box);

}  // namespace petlyashka::testing
