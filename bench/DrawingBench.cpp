#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "BoardPainter.h"
#include "LoopCourse.h"
#include "TableReporter.h"

namespace petlyashka::bench {
namespace {

constexpr QRect kClientArea{0, 0, 632, 426};

// The whole client area painted afresh, as after the window is exposed, with
// the longest worm and a food item on it, into the kind of image a backing
// store holds.
void Repaint(benchmark::State& state, int devicePixelRatio) {
  QuietHost host;
  const Board board = FullWorm(host);
  QImage image(kClientArea.size() * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(devicePixelRatio);
  for (auto _ : state) {
    QPainter painter(&image);
    PaintBoard(painter, board, kClientArea);
  }
  benchmark::DoNotOptimize(image.constBits());
}

void BM_RepaintDpr1(benchmark::State& state) {
  Repaint(state, 1);
}
void BM_RepaintDpr2(benchmark::State& state) {
  Repaint(state, 2);
}

BENCHMARK(BM_RepaintDpr1)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_RepaintDpr2)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace
}  // namespace petlyashka::bench

int main(int argc, char** argv) {
  using petlyashka::bench::Goal;
  // The painter needs fonts and colours set up, not a screen.
  const QGuiApplication app(argc, argv);
  return petlyashka::bench::RunBenchmarks(
      argc, argv,
      {
          {"BM_RepaintDpr1", "drawing: full repaint, DPR 1", Goal::AtMost, 200'000, "us"},
          {"BM_RepaintDpr2", "drawing: full repaint, DPR 2", Goal::Info, 0, "us"},
      });
}
