#pragma once

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>

#include "Board.h"
#include "BoardPainter.h"
#include "OpenBoxes.h"
#include "Timer.h"
#include "Unit1.h"

namespace petlyashka::testing {

// A TForm1 shown and active, as main() leaves it.
inline std::unique_ptr<TForm1> ShownForm() {
  auto form = std::make_unique<TForm1>();
  form->show();
  form->activateWindow();
  if (!QTest::qWaitForWindowActive(form.get())) {
    return nullptr;
  }
  return form;
}

// Puts piece n where a test wants it; the screen follows at the next handler or
// FollowBoard().
inline Piece& Put(Board& board, int n, std::int32_t left, std::int32_t top, bool visible = true) {
  Piece& piece = board.Shape(n);
  piece = {left, top, visible};
  return piece;
}

// The client area as its paintEvent draws it now.
inline QImage Drawn(TForm1& form) {
  return form.centralWidget()->grab().toImage();
}

// The client area as it stands on screen: what the window has painted so far,
// without painting anything anew.
inline QImage OnScreen(TForm1& form) {
  const QImage window = form.screen()->grabWindow(form.winId()).toImage();
  const qreal ratio = window.devicePixelRatio();
  const QRect client = form.centralWidget()->geometry();
  QImage image = window.copy(QRect(client.topLeft() * ratio, client.size() * ratio));
  image.setDevicePixelRatio(ratio);
  return image;
}

// The colour of logical pixel (x, y). Every device pixel under it must have
// that colour: at a device pixel ratio above 1 a blurred or misaligned edge
// fails here.
inline QRgb At(const QImage& image, int x, int y) {
  const auto ratio = static_cast<int>(image.devicePixelRatio());
  const QRgb colour = image.pixel(x * ratio, y * ratio);
  for (int dy = 0; dy < ratio; ++dy) {
    for (int dx = 0; dx < ratio; ++dx) {
      if (image.pixel(x * ratio + dx, y * ratio + dy) != colour) {
        return 0;  // transparent, never drawn: the device pixels disagree
      }
    }
  }
  return colour;
}

// Runs action on every message box that opens while it lives, once per box.
// It polls, so it finds boxes opened inside other boxes' event loops too. An
// action that checks what it sees should write it down, dismiss the box and
// leave the checks to the test: a check that fails returns early, and the box
// would stay until the guard takes it down.
class WhenBoxOpens {
 public:
  explicit WhenBoxOpens(std::function<void(QMessageBox&)> action) : action_(std::move(action)) {
    QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
    poll_.start(5);
  }

  [[nodiscard]] int Seen() const { return seen_; }

 private:
  void Poll() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      if (box == nullptr || !box->isVisible() || handled_.contains(box)) {
        continue;
      }
      handled_ << box;
      ++seen_;
      action_(*box);
      return;  // the action may have run a nested loop: look afresh next time
    }
  }

  std::function<void(QMessageBox&)> action_;
  QTimer poll_;
  QList<QPointer<QMessageBox>> handled_;
  int seen_ = 0;
  StuckBoxGuard guard_;
};

inline void PressEnter(QMessageBox& box) {
  QTest::keyClick(&box, Qt::Key_Return);
}

// A test class on a fresh window per test function.
class FormFixture : public QObject {
  Q_OBJECT

 protected:
  std::unique_ptr<TForm1> form_;

 private slots:
  void init() {
    form_ = ShownForm();
    QVERIFY(form_ != nullptr);
  }
  void cleanup() { form_.reset(); }
};

}  // namespace petlyashka::testing
