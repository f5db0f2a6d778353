#pragma once

#include <QMargins>
#include <QMessageBox>
#include <memory>
#include <optional>

namespace petlyashka {

class Desktop;

// A message box that sits in the middle of the monitor that holds most of its
// owner's frame, frame and all, in that monitor's own pixels: on the
// monitor the player is looking at, whichever Qt last showed a box on. It
// keeps there as its size changes, as the window manager tells its frame, as
// the owner moves, and as monitors come, go and change.
class CentredBox final : public QMessageBox {
 public:
  CentredBox(Desktop& desktop, QWidget* owner);

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // frame, in the screen's pixels, is the one round the box.
  void Centre(const QMargins& frame);
  void CentreAgain();

  Desktop& desktop_;
  // The frame round the box it was last centred with, once it has been.
  std::optional<QMargins> centredWithFrame_;
  std::unique_ptr<QObject> frameWatch_;
};

}  // namespace petlyashka
