#include "BoxProbe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <utility>

namespace petlyashka::test {

namespace {

constexpr int kPollMilliseconds = 5;
constexpr qint64 kStuckMilliseconds = 5000;

}  // namespace

BoxProbe::BoxProbe(std::function<void(QMessageBox&)> step) : step_(std::move(step)) {
  QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
  poll_.start(kPollMilliseconds);
}

void BoxProbe::Poll() {
  QMessageBox* box = OpenBox();
  if (box == nullptr) {
    return;
  }
  if (box != top_) {
    top_ = box;
    topSince_.start();
  }
  if (topSince_.elapsed() > kStuckMilliseconds) {
    ++stuck_;
    box->reject();
    return;
  }
  step_(*box);
}

QMessageBox* OpenBox() {
  return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

QList<QMessageBox*> VisibleBoxes() {
  QList<QMessageBox*> boxes;
  const QWidgetList windows = QApplication::topLevelWidgets();
  for (QWidget* window : windows) {
    if (auto* box = qobject_cast<QMessageBox*>(window); box != nullptr && box->isVisible()) {
      boxes.append(box);
    }
  }
  return boxes;
}

void ClickOk(QMessageBox& box) {
  const QList<QAbstractButton*> buttons = box.buttons();
  if (!buttons.isEmpty()) {
    QTest::mouseClick(buttons.constFirst(), Qt::LeftButton);
  }
}

}  // namespace petlyashka::test
