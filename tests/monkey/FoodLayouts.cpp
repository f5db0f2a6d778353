#include "FoodLayouts.h"

#include <cstdint>

namespace petlyashka::monkey {

namespace {

void Put(Board& board, int item, std::int32_t left, std::int32_t top) {
  board.Shape(Food(item)).Left = left;
  board.Shape(Food(item)).Top = top;
}

// Leftwards from beside the head along its row, one cell up, then back along
// the row two above, and so on: it never crosses itself, and a free row
// between two runs leaves the worm room to turn.
void WindingPath(Board& board) {
  constexpr int kRun = 21;
  std::int32_t left = board.Shape(kHead).Left - kCell;
  std::int32_t top = board.Shape(kHead).Top;
  std::int32_t step = -kCell;
  for (int i = 1; i <= kFoodCount; step = -step, top -= kCell) {
    for (int c = 0; c < kRun && i <= kFoodCount; ++c, ++i) {
      Put(board, i, left, top);
      left += c + 1 < kRun ? step : 0;
    }
    top -= kCell;
    if (i <= kFoodCount) {
      Put(board, i++, left, top);
    }
  }
}

void Scatter(Board& board, std::mt19937_64& random) {
  std::uniform_int_distribution<std::int32_t> offset(-8, 7);
  const Piece& head = board.Shape(kHead);
  for (int i = 1; i <= kFoodCount; ++i) {
    Put(board, i, head.Left + kCell * offset(random), head.Top + kCell * offset(random));
  }
}

}  // namespace

void GatherFood(Board& board, const Player& player, std::mt19937_64& random) {
  constexpr int kTries = 8;
  constexpr int kLookAhead = 150;  // longer than the whole trail
  for (int attempt = 0; attempt < kTries; ++attempt) {
    if (std::uniform_int_distribution<int>(0, 3)(random) != 0) {
      WindingPath(board);
    } else {
      Scatter(board, random);
    }
    if (player.Survives(board, kLookAhead)) {
      return;
    }
  }
}

}  // namespace petlyashka::monkey
