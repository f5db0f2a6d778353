#include "NewGame.h"

namespace petlyashka {

namespace {
constexpr std::int32_t kStartLeft = 350;
constexpr std::int32_t kStartTop = 250;
constexpr int kStartRowEnd = 10;  // segments 2..10 start in a row behind the head
}  // namespace

void NewGame(Board& board, GameHost& host, RandomSource& random, std::uint32_t seed) {
  random.Reseed(seed);
  // Left before Top, item by item: the draws alternate between the two bounds.
  for (int i = 1; i <= kFoodCount; ++i) {
    board.Shape(Food(i)).Left = kCell * random.Draw(kFoodColumns);
    board.Shape(Food(i)).Top = kCell * random.Draw(kFoodRows);
  }

  Piece& head = board.Shape(kHead);
  head.Left = kStartLeft;
  head.Top = kStartTop;
  for (int k = kFirstSegment; k <= kStartRowEnd; ++k) {
    board.Shape(k).Left = head.Left + kCell * (k - 1);
    board.Shape(k).Top = head.Top;
  }

  head.Visible = true;
  board.Shape(Food(1)).Visible = true;
  host.SwitchTimerOn();
}

}  // namespace petlyashka
