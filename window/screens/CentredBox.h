#pragma once

#include <QMargins>
#include <QMessageBox>
#include <memory>
#include <optional>

namespace petlyashka {

// A message box that sits in the middle of the monitor that holds most of its
// owner's frame, frame and all, in that monitor's own pixels: on the
// monitor the player is looking at, whichever Qt last showed a box on. It
// keeps there as its size changes, as the window manager tells its frame, as
// the owner moves, and as monitors come, go and change.
class CentredBox final : public QMessageBox {
 public:
  explicit CentredBox(QWidget* owner);

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // frame in the screen's pixels.
  void Centre(const QMargins& frame);

  // The frame the box was last centred in, once it has been.
  std::optional<QMargins> centredIn_;
  std::unique_ptr<QObject> frameWatch_;
};

}  // namespace petlyashka
