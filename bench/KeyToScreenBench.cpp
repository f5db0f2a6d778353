#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <chrono>
#include <iostream>
#include <vector>

#include "FormSession.h"
#include "Row.h"
#include "Stats.h"
#include "TickWatch.h"
#include "Timer.h"

// From an arrow key to the frame that shows the head turned. At the fastest
// level the worm climbs a staircase, Up and Left by turns, one key between
// every two ticks; every few turns a Start puts it back at its starting cell,
// before it reaches a border. For each turn the bench notes the key, the tick
// that applies it, and the end of the frame that the tick brings: the frame
// must show the head one cell further in the key's direction.

namespace petlyashka::bench {
namespace {

constexpr int kTurns = 300;
constexpr int kTurnsPerStart = 30;  // 15 cells up and 15 left of the start: far from any border
constexpr std::chrono::seconds kGiveUpAfter(60);

class Staircase final : public QObject {
 public:
  explicit Staircase(FormSession& session)
      : session_(session),
        form_(session.Form()),
        ticks_(*form_.Timer1, [this](Clock::time_point at) { OnTick(at); }) {
    form_.centralWidget()->installEventFilter(this);
  }

  void Begin() {
    form_.N51->trigger();
    form_.N1->trigger();
    PressNext();
  }

  [[nodiscard]] bool Done() const { return static_cast<int>(tickToFrameMs.size()) >= kTurns; }

  std::vector<double> tickToFrameMs;
  std::vector<double> keyToFrameMs;
  int wrongFrames = 0;

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint && applied_) {
      applied_ = false;
      // Posted while the frame is painted, so run once it is done and out.
      QMetaObject::invokeMethod(
          this, [this] { OnFrame(Clock::now()); }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  void PressNext() {
    if (Done()) {
      QCoreApplication::exit(0);
      return;
    }
    if (turns_ % kTurnsPerStart == 0) {
      form_.N1->trigger();
    }
    key_ = turns_ % 2 == 0 ? kKeyUp : kKeyLeft;
    ++turns_;
    session_.PressArrow(key_);
    keyAt_ = Clock::now();
    pressed_ = true;
  }

  void OnTick(Clock::time_point at) {
    if (!pressed_) {
      return;  // the last frame was not out before this tick: no turn to time
    }
    pressed_ = false;
    applied_ = true;
    tickAt_ = at;
    headBefore_ = form_.board().Shape(kHead);
  }

  void OnFrame(Clock::time_point at) {
    const Piece& head = form_.board().Shape(kHead);
    const bool up = key_ == kKeyUp;
    const Piece turned{headBefore_.Left - (up ? 0 : kCell), headBefore_.Top - (up ? kCell : 0),
                       true};
    if (!SameCell(head, turned)) {
      ++wrongFrames;
    }
    tickToFrameMs.push_back(Milliseconds(at - tickAt_).count());
    keyToFrameMs.push_back(Milliseconds(at - keyAt_).count());
    PressNext();
  }

  FormSession& session_;
  TForm1& form_;
  TickWatch ticks_;
  int turns_ = 0;
  std::uint16_t key_ = 0;
  bool pressed_ = false;  // a key is in, its tick has not come yet
  bool applied_ = false;  // its tick has come, its frame has not
  Clock::time_point keyAt_;
  Clock::time_point tickAt_;
  Piece headBefore_;
};

int Run(FormSession& session) {
  Staircase staircase(session);
  staircase.Begin();
  QTimer::singleShot(kGiveUpAfter, [] { QCoreApplication::exit(1); });
  if (QApplication::exec() != 0 || !staircase.Done()) {
    std::cerr << "keyscreen_bench: only " << staircase.tickToFrameMs.size() << " turns timed\n";
    return 1;
  }
  if (staircase.wrongFrames != 0 || !session.Form().Timer1->Enabled()) {
    std::cerr << "keyscreen_bench: " << staircase.wrongFrames << " frames did not show the turn\n";
    return 1;
  }
  const auto& tick = staircase.tickToFrameMs;
  PrintRow("key to screen: tick to frame p50", Goal::Info, 0, Percentile(tick, 0.5), "ms", 3);
  PrintRow("key to screen: tick to frame p99", Goal::AtMost, 1, Percentile(tick, 0.99), "ms", 3);
  PrintRow("key to screen: tick to frame max", Goal::Info, 0, Percentile(tick, 1), "ms", 3);
  PrintRow("key to screen: key to frame p50 (waits for the tick)", Goal::Info, 0,
           Percentile(staircase.keyToFrameMs, 0.5), "ms", 3);
  return 0;
}

}  // namespace
}  // namespace petlyashka::bench

int main(int argc, char* argv[]) {
  petlyashka::bench::FormSession session(argc, argv);
  return session.Ready() ? petlyashka::bench::Run(session) : 1;
}
