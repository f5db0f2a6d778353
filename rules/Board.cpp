#include "Board.h"

namespace petlyashka {

namespace {

// A run of pieces first..last laid out from (left, top), each one (dLeft, dTop)
// further on. The layout follows no grid; it is where the shapes were left in
// the window's design, and hidden pieces carry it until the trail reaches them.
struct Run {
  int first;
  int last;
  std::int32_t left;
  std::int32_t top;
  std::int32_t dLeft;
  std::int32_t dTop;
};

constexpr std::array kInitialRuns{
    Run{1, 1, 64, 176, 0, 0},      Run{2, 5, 72, 176, 8, 0},     Run{6, 21, 104, 184, 8, 8},
    Run{22, 22, 88, 184, 0, 0},    Run{23, 23, 96, 184, 0, 0},   Run{24, 32, 232, 312, 8, 8},
    Run{33, 40, 304, 379, 8, 0},   Run{41, 41, 80, 184, 0, 0},   Run{42, 42, 96, 192, 0, 0},
    Run{43, 43, 104, 192, 0, 0},   Run{44, 60, 368, 379, 8, 0},  Run{61, 61, 104, 200, 0, 0},
    Run{62, 62, 112, 200, 0, 0},   Run{63, 80, 498, 379, 0, 0},  Run{81, 81, 88, 192, 0, 0},
    Run{82, 82, 112, 208, 0, 0},   Run{83, 83, 120, 208, 0, 0},  Run{84, 86, 498, 379, 0, 0},
    Run{87, 87, 120, 216, 0, 0},   Run{88, 88, 128, 216, 0, 0},  Run{89, 89, 96, 200, 0, 0},
    Run{90, 90, 128, 224, 0, 0},   Run{91, 91, 136, 224, 0, 0},  Run{92, 92, 136, 232, 0, 0},
    Run{93, 93, 144, 232, 0, 0},   Run{94, 100, 498, 379, 0, 0}, Run{101, 148, 0, 0, 8, 8},
    Run{149, 200, 498, 379, 0, 0},
};

}  // namespace

std::array<Piece, kShapeCount> InitialLayout() {
  std::array<Piece, kShapeCount> shapes{};
  for (const Run& run : kInitialRuns) {
    for (int n = run.first; n <= run.last; ++n) {
      const std::int32_t step = n - run.first;
      shapes[static_cast<std::size_t>(n - 1)] = {run.left + run.dLeft * step,
                                                 run.top + run.dTop * step, false};
    }
  }
  return shapes;
}

}  // namespace petlyashka
