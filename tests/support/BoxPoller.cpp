/*
 * Polls on a timer for a message box and passes it to the action, either once per box or at every
 * poll, while counting distinct boxes.
 */
#include "BoxPoller.h"

#include <QAbstractButton>
#include <QTest>
#include <utility>

namespace petlyashka::testing {

BoxPoller::BoxPoller(Each each, std::function<void(QMessageBox&)> action)
    : each_(each), action_(std::move(action)) {
  QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
  poll_.start(kBoxPollMilliseconds);
}

void BoxPoller::Poll() {
  QMessageBox* box = each_ == Each::Poll ? OpenBox() : FirstUnseen();
  if (box == nullptr) {
    return;
  }
  // Recorded before the action, which may dismiss the box. The list holds QPointers, which turn
  // null when a box is destroyed, so a new box at the same address still counts as unseen.
  if (!handled_.contains(box)) {
    handled_ << box;
    ++seen_;
  }
  // The action may run a nested loop: the next poll looks afresh.
  action_(*box);
}

QMessageBox* BoxPoller::FirstUnseen() const {
  const QList<QMessageBox*> boxes = VisibleBoxes();
  for (QMessageBox* box : boxes) {
    if (!handled_.contains(box)) {
      return box;
    }
  }
  return nullptr;
}

void ClickOk(QMessageBox& box) {
  const QList<QAbstractButton*> buttons = box.buttons();
  if (!buttons.isEmpty()) {
    QTest::mouseClick(buttons.constFirst(), Qt::LeftButton);
  }
}

void PressEnter(QMessageBox& box) {
  QTest::keyClick(&box, Qt::Key_Return);
}

}  // namespace petlyashka::testing
