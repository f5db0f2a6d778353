/*
 * Times the rules alone, with no window or event loop: a tick on a full board, a tick on a fresh
 * one, and a Start. Both tick benches build their board before the timed loop and share it, while
 * main pairs bench names with table rows and goals.
 */
#include <benchmark/benchmark.h>

#include <cstdint>

#include "Board.h"
#include "LoopCourse.h"
#include "NewGame.h"
#include "RandomSource.h"
#include "TableReporter.h"

namespace petlyashka::bench {
namespace {

// The board is a copy that carries over from tick to tick; the host is the one used to build it,
// so messages from the setup count too.
void RunTicks(benchmark::State& state, Board board, QuietHost& host) {
  for (auto _ : state) {
    TickOnCourse(board, host);
    benchmark::DoNotOptimize(board);
  }
  if (host.messages != 0) {
    state.SkipWithError("the worm left the course");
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
    // Reuses one board, so from the second pass on each Start resets an already started game.
    NewGame(board, host, random, ++seed);
    benchmark::DoNotOptimize(board);
  }
}

BENCHMARK(BM_TickFullWorm)->Unit(benchmark::kNanosecond)->Repetitions(5);
BENCHMARK(BM_TickFreshGame)->Unit(benchmark::kNanosecond)->Repetitions(5);
BENCHMARK(BM_Start)->Unit(benchmark::kNanosecond)->Repetitions(5);

}  // namespace
}  // namespace petlyashka::bench

int main(int argc, char** argv) {
  using petlyashka::bench::Goal;
  return petlyashka::bench::RunBenchmarks(
      argc, argv,
      {
          {"BM_TickFullWorm", "rules: one tick, full worm", Goal::AtMost, 1000, "ns"},
          {"BM_TickFreshGame", "rules: one tick, fresh game", Goal::AtMost, 1000, "ns"},
          {"BM_Start", "rules: one Start", Goal::Info, 0, "ns"},
      });
}
