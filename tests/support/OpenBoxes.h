#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace petlyashka::testing {

// How often the box pollers and the guard look: a test then waits on a box for
// a few milliseconds at most.
inline constexpr int kBoxPollMilliseconds = 5;

// The message box on top, if one is open.
QMessageBox* OpenBox();

// Every message box on screen.
QList<QMessageBox*> VisibleBoxes();

// Takes down a message box that stays on top for seconds, counts it and fails
// the running test: a box that nobody dismisses, through a fault or an
// assertion that returned early, then fails the test in good time instead of
// hanging it until Qt Test's watchdog.
class StuckBoxGuard {
 public:
  StuckBoxGuard();

  [[nodiscard]] int Stuck() const { return stuck_; }

 private:
  void Poll();

  QTimer poll_;
  QPointer<QMessageBox> top_;
  QElapsedTimer topSince_;
  int stuck_ = 0;
};

}  // namespace petlyashka::testing
