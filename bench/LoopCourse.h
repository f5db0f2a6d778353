#pragma once

#include <cstdint>
#include <string>

#include "Board.h"
#include "GameHost.h"
#include "NewGame.h"
#include "RandomSource.h"
#include "Steering.h"
#include "Tick.h"

namespace petlyashka::bench {

// A course that keeps the worm turning and never loses: clockwise round a
// rectangle of 110 cells, longer than the longest worm (100 pieces), so the
// head never catches its own tail. It lies inside the seen part of the field.
inline constexpr std::int32_t kLoopLeft = 100;
inline constexpr std::int32_t kLoopRight = 400;
inline constexpr std::int32_t kLoopTop = 100;
inline constexpr std::int32_t kLoopBottom = 350;

// The arrow key that keeps the head on the course, or 0 where it needs none.
// A head inside the rectangle (as after Start) runs on until it meets an edge.
constexpr std::uint16_t LoopKey(const Piece& head) {
  if (head.Top == kLoopTop && head.Left < kLoopRight) {
    return kKeyRight;
  }
  if (head.Left == kLoopRight && head.Top < kLoopBottom) {
    return kKeyDown;
  }
  if (head.Top == kLoopBottom && head.Left > kLoopLeft) {
    return kKeyLeft;
  }
  if (head.Left == kLoopLeft && head.Top > kLoopTop) {
    return kKeyUp;
  }
  return 0;
}

// A cell of the seen field that the course never crosses.
inline constexpr Piece kOffCourse{600, 50, false};

// The rules' host with nothing behind it, for benches that measure the rules
// alone. On the course no message ever comes, so one marks a broken run.
class QuietHost final : public GameHost {
 public:
  void SwitchTimerOn() override {}
  void SwitchTimerOff() override {}
  void ShowMessage(const std::string& /*text*/) override { ++messages; }
  void CloseMainWindow() override {}

  int messages = 0;
};

inline void TickOnCourse(Board& board, GameHost& host) {
  Steer(board, LoopKey(board.Shape(kHead)));
  Tick(board, host);
}

// A fresh game whose first food item lies off the course, so it stays fresh.
inline Board FreshGame(GameHost& host) {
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
// shown off it: the most a tick, or a repaint, ever has to do.
inline Board FullWorm(GameHost& host) {
  Board board = FreshGame(host);
  board.Shape(Food(1)).Visible = false;
  for (int t = 0; t < 2 * kShapeCount; ++t) {  // until the whole trail is on the course
    TickOnCourse(board, host);
  }
  for (int k = kFirstSegment; k <= kLastSegment; ++k) {
    board.Shape(k).Visible = true;
  }
  board.Shape(Food(kFoodCount)) = {kOffCourse.Left, kOffCourse.Top, true};
  board.score = "99";
  return board;
}

}  // namespace petlyashka::bench
