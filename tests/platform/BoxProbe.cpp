/*
 * Polls for an open message box on a repeating timer, which nested event loops keep serving, and
 * passes the box to the step on each poll until it has closed.
 */
#include "BoxProbe.h"

#include <QAbstractButton>
#include <QTest>
#include <utility>

namespace petlyashka::testing {

namespace {

constexpr int kPollMilliseconds = 5;

}  // namespace

BoxProbe::BoxProbe(std::function<void(QMessageBox&)> step) : step_(std::move(step)) {
  QObject::connect(&poll_, &QTimer::timeout, [this] {
    if (QMessageBox* box = OpenBox()) {
      step_(*box);
    }
  });
  poll_.start(kPollMilliseconds);
}

void ClickOk(QMessageBox& box) {
  const QList<QAbstractButton*> buttons = box.buttons();
  if (!buttons.isEmpty()) {
    QTest::mouseClick(buttons.constFirst(), Qt::LeftButton);
  }
}

}  // namespace petlyashka::testing
