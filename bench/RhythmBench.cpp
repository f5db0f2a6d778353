#include <QAction>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <span>
#include <string>
#include <vector>

#include "FormSession.h"
#include "LoopCourse.h"
#include "Row.h"
#include "Stats.h"
#include "TickWatch.h"
#include "Timer.h"

// How evenly the real window ticks: a game at one speed level, played for a
// while on the loop course, which keeps the worm turning and never loses.
// Usage: rhythm_bench LEVEL SECONDS (level 4 or 5).

namespace petlyashka::bench {
namespace {

struct Level {
  int number;
  QAction* TForm1::*item;
  int intervalMs;
};

int Run(FormSession& session, const Level& level, int seconds) {
  TForm1& form = session.Form();
  std::vector<Clock::time_point> ticks;
  // Steered as each tick comes, from where the last one left the head, and
  // only at the course's corners: a player presses an arrow to turn, not on
  // every tick of a straight run.
  std::uint16_t heading = 0;
  const TickWatch watch(*form.Timer1, [&](Clock::time_point at) {
    ticks.push_back(at);
    const std::uint16_t key = LoopKey(form.board().Shape(kHead));
    if (key != 0 && key != heading) {
      session.PressArrow(key);
      heading = key;
    }
  });

  (form.*level.item)->trigger();
  const double cpuBefore = CpuSeconds();
  const auto started = Clock::now();
  form.N1->trigger();
  // Half an interval more, so that the last tick due is not lost to a race
  // with the end of the run.
  const auto window =
      std::chrono::seconds(seconds) + std::chrono::milliseconds(level.intervalMs / 2);
  FormSession::Play(std::chrono::duration_cast<std::chrono::milliseconds>(window));
  const Milliseconds played = Clock::now() - started;
  const double cpuShare = (CpuSeconds() - cpuBefore) / (played.count() / 1000.0);

  std::size_t due = 0;
  std::vector<double> errorsMs;
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    if (ticks[i] - started <= window) {
      ++due;
    }
    if (i > 0) {
      const Milliseconds interval = ticks[i] - ticks[i - 1];
      errorsMs.push_back(std::abs(interval.count() - level.intervalMs));
    }
  }
  if (!form.Timer1->Enabled()) {
    std::cerr << "rhythm_bench: the game was lost\n";
    return 1;
  }

  const std::string name = "tick rhythm L" + std::to_string(level.number) + ": ";
  const double limit = 1000.0 / level.intervalMs;
  PrintRow(name + "ticks/s (limit " + Fixed(limit, 0) + ")", Goal::AtLeast, 0.995 * limit,
           static_cast<double>(due) / seconds, "", 2);
  PrintRow(name + "interval error p50", Goal::Info, 0, Percentile(errorsMs, 0.5), "ms", 3);
  PrintRow(name + "interval error p99", Goal::AtMost, 1, Percentile(errorsMs, 0.99), "ms", 3);
  PrintRow(name + "interval error max", Goal::Info, 0, Percentile(errorsMs, 1), "ms", 3);
  PrintRow(name + "CPU, share of a core", Goal::AtMost, 2, 100 * cpuShare, "%", 2);
  return 0;
}

}  // namespace
}  // namespace petlyashka::bench

int main(int argc, char* argv[]) {
  using namespace petlyashka;
  using namespace petlyashka::bench;
  const std::span arguments(argv, static_cast<std::size_t>(argc));
  const int levelNumber = arguments.size() == 3 ? std::atoi(arguments[1]) : 0;
  const int seconds = arguments.size() == 3 ? std::atoi(arguments[2]) : 0;
  const std::array levels{Level{4, &TForm1::N41, 100}, Level{5, &TForm1::N51, 10}};
  for (const Level& level : levels) {
    if (level.number == levelNumber && seconds > 0) {
      FormSession session(argc, argv);
      return session.Ready() ? Run(session, level, seconds) : 1;
    }
  }
  std::cerr << "usage: rhythm_bench LEVEL(4|5) SECONDS\n";
  return 2;
}
