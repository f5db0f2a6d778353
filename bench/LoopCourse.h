#pragma once

#include <cstdint>

#include "Board.h"
#include "Steering.h"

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

}  // namespace petlyashka::bench
