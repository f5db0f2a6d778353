#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <chrono>

#include "FormSession.h"
#include "Row.h"
#include "Stats.h"

// What the game costs while nobody plays: started, shown and active, no Start.
// The timer is off then, so nothing should wake the program up at all.

namespace petlyashka::bench {
namespace {

constexpr std::chrono::seconds kIdle(5);

// Counts every timer event that the application delivers to anything but the
// one that ends the bench.
class TimerEventCount final : public QObject {
 public:
  TimerEventCount() { QCoreApplication::instance()->installEventFilter(this); }

  int count = 0;

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Timer) {
      ++count;
    }
    return false;
  }
};

int Run() {
  QCoreApplication::processEvents();  // what start-up itself left to do
  const TimerEventCount timerEvents;
  const double cpuBefore = CpuSeconds();
  const long switchesBefore = VoluntarySwitches();
  const auto started = Clock::now();
  // The bench's own end is a timer event too; Play() ends the loop from it,
  // and the count is taken before.
  int counted = 0;
  QTimer::singleShot(kIdle, Qt::PreciseTimer, [&] {
    counted = timerEvents.count - 1;
    QCoreApplication::exit(0);
  });
  QApplication::exec();
  const Milliseconds idle = Clock::now() - started;
  const double cpuShare = (CpuSeconds() - cpuBefore) / (idle.count() / 1000.0);
  const long wakeUps = VoluntarySwitches() - switchesBefore;

  PrintRow("idle 5 s: timer events", Goal::AtMost, 0, counted, "", 0);
  PrintRow("idle 5 s: wake-ups (1 ends the bench)", Goal::AtMost, 1, static_cast<double>(wakeUps),
           "", 0);
  PrintRow("idle 5 s: CPU, share of a core", Goal::AtMost, 0.1, 100 * cpuShare, "%", 3);
  return 0;
}

}  // namespace
}  // namespace petlyashka::bench

int main(int argc, char* argv[]) {
  petlyashka::bench::FormSession session(argc, argv);
  return session.Ready() ? petlyashka::bench::Run() : 1;
}
