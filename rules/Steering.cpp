/*
 * Turns key codes into headings through one table, changing only Board::Direction and moving no
 * piece.
 */
#include "Steering.h"

#include <array>

namespace petlyashka {

namespace {

struct Arrow {
  std::uint16_t key;
  std::int32_t sets;
  std::int32_t unless;
};

constexpr std::array kArrows{
    Arrow{kKeyLeft, Heading::Left, Heading::Right},
    Arrow{kKeyRight, Heading::Right, Heading::Left},
    Arrow{kKeyUp, Heading::Up, Heading::Down},
    Arrow{kKeyDown, Heading::Down, Heading::Up},
};

}  // namespace

void Steer(Board& board, std::uint16_t key) {
  for (const Arrow& arrow : kArrows) {
    // The four keys differ, so a press matches one row at most; other keys leave Direction alone.
    if (key == arrow.key && board.Direction != arrow.unless) {
      board.Direction = arrow.sets;
    }
  }
}

void PointLeft(Board& board) {
  board.Direction = Heading::Left;
}

}  // namespace petlyashka
