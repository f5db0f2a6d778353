#pragma once

#include "Desktop.h"

namespace petlyashka {

// The desktop on Qt's Wayland platform, the only code that speaks Wayland:
// the compositor places every window and Qt draws the title bars itself, so
// a maximise is refused over the window's xdg-shell toplevel, a box is kept
// in front and as wide as its caption, activation is asked for only where
// Qt can take it, an output's scale is read as the compositor composes it,
// and the process leaves without taking its connection down.
class WaylandDesktop final : public Desktop {
 public:
  void AskForFixedFrame(QWidget& window) override;
  [[nodiscard]] int TitleBarWidth(const QString& title) override;
  [[nodiscard]] std::unique_ptr<BoxInFront> KeepInFront(QDialog& box) override;
  void Activate(QWidget& window) override;
  [[nodiscard]] std::optional<double> OutputScale(const QScreen& screen) override;
  void Leave(int code) override;
};

}  // namespace petlyashka
