#pragma once

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <memory>

#include "Board.h"
#include "BoardPainter.h"
#include "BoxPoller.h"
#include "Desktop.h"
#include "OnAMonitor.h"
#include "OpenBoxes.h"
#include "ShowActive.h"
#include "Timer.h"
#include "Unit1.h"

namespace petlyashka::testing {

// A TForm1 placed, shown and active, as main() leaves it.
inline std::unique_ptr<TForm1> ShownForm() {
  auto form = std::make_unique<TForm1>();
  PrepareOnAMonitor(Desktop::Current(), *form, TForm1::kOuterTopLeft);
  if (!ShowActive(*form)) {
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

// A test class on a fresh window per test function.
class FormFixture : public QObject {
  Q_OBJECT

 protected:
  // A test class's own set-up on the window, once it is shown and active.
  virtual void FormShown() {}

  std::unique_ptr<TForm1> form_;

 private slots:
  void init() {
    form_ = ShownForm();
    QVERIFY(form_ != nullptr);
    FormShown();
  }
  void cleanup() { form_.reset(); }
};

}  // namespace petlyashka::testing
