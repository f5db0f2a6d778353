#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdint>

#include "ShowActive.h"
#include "Steering.h"
#include "Unit1.h"

namespace petlyashka::bench {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// The real game window, shown and active as main() leaves it, for a bench to
// drive under the offscreen platform.
class FormSession {
 public:
  FormSession(int& argc, char** argv) : app_(argc, argv), ready_(testing::ShowActive(form_)) {}

  [[nodiscard]] bool Ready() const { return ready_; }
  TForm1& Form() { return form_; }

  // Runs the event loop for a while, as the game's own loop would.
  static void Play(std::chrono::milliseconds duration) {
    QTimer::singleShot(duration, Qt::PreciseTimer, [] { QCoreApplication::exit(0); });
    QApplication::exec();
  }

  // A real key press of the arrow with that virtual-key code, delivered by
  // Qt to the window's key handler; 0 presses nothing.
  void PressArrow(std::uint16_t virtualKey) {
    const Qt::Key key = QtKey(virtualKey);
    if (key != Qt::Key_unknown) {
      QTest::keyClick(&form_, key);
    }
  }

 private:
  static Qt::Key QtKey(std::uint16_t virtualKey) {
    switch (virtualKey) {
      case kKeyLeft:
        return Qt::Key_Left;
      case kKeyUp:
        return Qt::Key_Up;
      case kKeyRight:
        return Qt::Key_Right;
      case kKeyDown:
        return Qt::Key_Down;
      default:
        return Qt::Key_unknown;
    }
  }

  QApplication app_;
  TForm1 form_;
  bool ready_;
};

}  // namespace petlyashka::bench
