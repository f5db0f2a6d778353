/*
 * Finds message boxes among the application's widgets, and times the one on top so that a
 * forgotten box is rejected and fails the test.
 */
#include "OpenBoxes.h"

#include <QApplication>
#include <QTest>

namespace petlyashka::testing {

namespace {

constexpr qint64 kStuckMilliseconds = 5000;

}  // namespace

QMessageBox* OpenBox() {
  // The cast gives null for a modal widget of another kind as well as for none.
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

StuckBoxGuard::StuckBoxGuard() {
  QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
  poll_.start(kBoxPollMilliseconds);
}

void StuckBoxGuard::Poll() {
  QMessageBox* box = OpenBox();
  if (box == nullptr) {
    return;
  }
  // A different box on top restarts the clock, so time spent under another box does not count.
  if (box != top_) {
    top_ = box;
    topSince_.start();
    return;
  }
  if (topSince_.elapsed() > kStuckMilliseconds) {
    ++stuck_;
    // The text is copied first, so the box is not touched after reject().
    const QByteArray text = box->text().toUtf8();
    box->reject();
    QTest::qFail(QByteArray("nobody dismissed the message box \"" + text + "\"").constData(),
                 __FILE__, __LINE__);
  }
}

}  // namespace petlyashka::testing
