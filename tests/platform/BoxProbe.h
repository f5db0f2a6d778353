#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <functional>

namespace petlyashka::test {

// Drives the message boxes that the code under test opens, from inside their
// own nested loops: every few milliseconds while a box is on top, `step` is
// called with it. A box that stays on top for seconds is taken down and
// counted, so a fault fails the test instead of hanging it.
class BoxProbe {
 public:
  explicit BoxProbe(std::function<void(QMessageBox&)> step);

  [[nodiscard]] int Stuck() const { return stuck_; }

 private:
  void Poll();

  std::function<void(QMessageBox&)> step_;
  QTimer poll_;
  QPointer<QMessageBox> top_;
  QElapsedTimer topSince_;
  int stuck_ = 0;
};

// The message box on top, if one is open.
QMessageBox* OpenBox();

// Every message box on screen.
QList<QMessageBox*> VisibleBoxes();

// Presses the box's one button as the player would, with the mouse.
void ClickOk(QMessageBox& box);

}  // namespace petlyashka::test
