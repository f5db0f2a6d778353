#pragma once

#include "Desktop.h"

class QDialog;
class QWindow;

namespace petlyashka {

// On Wayland, where the compositor leaves it to the program, an open modal box
// is kept in front, with the keyboard, as a modal box is on the desktop the
// game was made for, where a click on its blocked owner brings it forward.
// A Wayland client can neither raise a window nor take the keyboard; it can
// ask for the keyboard (xdg-activation, which the compositor may turn down:
// sway by default only marks the window urgent), and a window it maps anew is
// put in front and, as a rule, given the keyboard. So:
// - once the box is drawn, it asks for the keyboard, which a compositor may
//   have left with the owner (sway keeps it on a full-screen window);
// - whenever a window that the box blocks gets the keyboard (a click on it,
//   which sway also answers by raising that window over the box), the box
//   goes and comes back at once;
// - minimised, it does the same: the protocol has no request to take a
//   minimise back, and a minimised box leaves a game that nothing can
//   dismiss. Qt's own title bar (weston, mutter) has a minimise button that
//   no window flag takes away (its bradient decoration draws all three
//   buttons whatever the flags say).
class WaylandBoxInFront final : public BoxInFront {
 public:
  WaylandBoxInFront(Desktop& desktop, QDialog& box);

  [[nodiscard]] bool ComesBack() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void StateChanged(Qt::WindowState state);
  void FocusChanged(QWindow* focus);
  void ShowAnew();

  Desktop& desktop_;
  QDialog& box_;
  bool askOnPaint_ = false;
  bool comesBack_ = false;
};

}  // namespace petlyashka
