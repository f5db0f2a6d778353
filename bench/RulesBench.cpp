#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "Board.h"
#include "LoopCourse.h"
#include "NewGame.h"
#include "RandomSource.h"
#include "Row.h"
#include "Steering.h"
#include "Tick.h"

namespace petlyashka::bench {
namespace {

// The rules' own host, with nothing behind it: the bench must measure the
// rules alone. A course that loses or wins would not measure an ordinary
// tick, so any message marks the run as failed.
class QuietHost final : public GameHost {
 public:
  void SwitchTimerOn() override {}
  void SwitchTimerOff() override {}
  void ShowMessage(const std::string& /*text*/) override { ++messages; }
  void CloseMainWindow() override {}

  int messages = 0;
};

void TickOnCourse(Board& board, QuietHost& host) {
  Steer(board, LoopKey(board.Shape(kHead)));
  Tick(board, host);
}

// A fresh game whose first food item lies off the course, so it stays fresh.
Board FreshGame(QuietHost& host) {
  Board board;
  MersenneRandom random;
  NewGame(board, host, random, 0);
  PointLeft(board);
  Piece& food = board.Shape(Food(1));
  food.Left = kOffCourse.Left;
  food.Top = kOffCourse.Top;
  return board;
}

// Every segment shown and on the course behind the head, the last food item
// shown off it: the most a tick ever has to look at.
Board FullWorm(QuietHost& host) {
  Board board = FreshGame(host);
  board.Shape(Food(1)).Visible = false;
  for (int t = 0; t < 2 * kShapeCount; ++t) {  // until the whole trail is on the course
    TickOnCourse(board, host);
  }
  for (int k = kFirstSegment; k <= kLastSegment; ++k) {
    board.Shape(k).Visible = true;
  }
  Piece& last = board.Shape(Food(kFoodCount));
  last = {kOffCourse.Left, kOffCourse.Top, true};
  board.score = "99";
  return board;
}

void RunTicks(benchmark::State& state, Board board, QuietHost& host) {
  for (auto _ : state) {
    TickOnCourse(board, host);
    benchmark::DoNotOptimize(board);
  }
  if (host.messages != 0) {
    state.SkipWithError("the course lost or won");
  }
}

void BM_TickFullWorm(benchmark::State& state) {
  QuietHost host;
  RunTicks(state, FullWorm(host), host);
}

void BM_TickFreshGame(benchmark::State& state) {
  QuietHost host;
  RunTicks(state, FreshGame(host), host);
}

void BM_Start(benchmark::State& state) {
  QuietHost host;
  Board board;
  MersenneRandom random;
  std::uint32_t seed = 0;
  for (auto _ : state) {
    NewGame(board, host, random, ++seed);
    benchmark::DoNotOptimize(board);
  }
}

BENCHMARK(BM_TickFullWorm)->Unit(benchmark::kNanosecond)->Repetitions(5);
BENCHMARK(BM_TickFreshGame)->Unit(benchmark::kNanosecond)->Repetitions(5);
BENCHMARK(BM_Start)->Unit(benchmark::kNanosecond)->Repetitions(5);

// Google Benchmark's usual report, plus one table row per benchmark from
// the median of its repetitions.
class TableReporter final : public benchmark::ConsoleReporter {
 public:
  TableReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.aggregate_name == "median" && !run.error_occurred) {
        medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    Print("BM_TickFullWorm", "rules: one tick, full worm", Goal::AtMost);
    Print("BM_TickFreshGame", "rules: one tick, fresh game", Goal::AtMost);
    Print("BM_Start", "rules: one Start", Goal::None);
  }

 private:
  void Print(const std::string& benchmark, const std::string& figure, Goal goal) const {
    const auto found = medians_.find(benchmark);
    if (found != medians_.end()) {
      PrintRow(figure, goal, 1000, found->second, "ns");
    }
  }

  std::map<std::string, double> medians_;
};

}  // namespace
}  // namespace petlyashka::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  petlyashka::bench::TableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
