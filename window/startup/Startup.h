#pragma once

#include <QApplication>
#include <QByteArray>
#include <optional>

#include "QtArguments.h"

namespace petlyashka {

class Desktop;

// The process started, up to the application object made on a display
// server, in the order its constructor tells; what the start keeps for later
// (the launcher's start-up id, whether a start anew may come) lives here
// until the end. platforms are the display servers tried, in their order,
// where the player names none.
class Startup {
 public:
  Startup(int argc, char** argv, const QByteArray& platforms);

  // Once the window has its native window and its place, and before any
  // window maps: where the window would run off its monitor at the whole
  // scale Qt took, the process starts anew here at one it fits, and this does
  // not return. The window's size is first made whole in the display
  // server's units, at every scale.
  void FitWholeScale(Desktop& desktop, QWidget& window);

 private:
  QtArguments arguments_;
  QByteArray startupId_;
  bool mayStartAnew_ = false;
  std::optional<QApplication> application_;
};

}  // namespace petlyashka
