#pragma once

#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "OpenBoxes.h"

namespace petlyashka::testing {

// Drives the message boxes that the code under test opens, from inside their
// own nested loops: every few milliseconds it looks for a box and hands it to
// the action. A box left on top for seconds is taken down by the guard.
// WhenBoxOpens and WhileBoxOnTop below say which box, and how often.
class BoxPoller {
 public:
  // The boxes handed to the action so far, each counted once.
  [[nodiscard]] int Seen() const { return seen_; }
  // The boxes that the guard had to take down.
  [[nodiscard]] int Stuck() const { return guard_.Stuck(); }

 protected:
  enum class Each {
    NewBox,  // every box that shows, once, on top or not
    Poll,    // the box on top, at every poll
  };

  BoxPoller(Each each, std::function<void(QMessageBox&)> action);

 private:
  void Poll();
  [[nodiscard]] QMessageBox* FirstUnseen() const;

  const Each each_;
  std::function<void(QMessageBox&)> action_;
  QTimer poll_;
  QList<QPointer<QMessageBox>> handled_;
  int seen_ = 0;
  StuckBoxGuard guard_;
};

// Runs the action on every message box that opens while it lives, once per
// box. It finds boxes opened inside other boxes' event loops too. An action
// that checks what it sees should write it down, dismiss the box and leave the
// checks to the test: a check that fails returns early, and the box would stay
// until the guard takes it down.
class WhenBoxOpens final : public BoxPoller {
 public:
  explicit WhenBoxOpens(std::function<void(QMessageBox&)> action)
      : BoxPoller(Each::NewBox, std::move(action)) {}
};

// Runs the step at every poll while a box is on top, with that box: a step can
// wait for its moment, as for the timer to be off, before it dismisses it.
class WhileBoxOnTop final : public BoxPoller {
 public:
  explicit WhileBoxOnTop(std::function<void(QMessageBox&)> step)
      : BoxPoller(Each::Poll, std::move(step)) {}
};

// Presses the box's one button as the player would, with the mouse.
void ClickOk(QMessageBox& box);

// Dismisses the box from the keyboard.
void PressEnter(QMessageBox& box);

}  // namespace petlyashka::testing
