#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "Board.h"

namespace petlyashka {

// Watches one board from before its first Start and checks, after every tick,
// what the rules promise to keep: the head is shown; the shown segments, the
// shown food item and the caption agree with the number of items eaten; the
// head and the food lie on the grid inside their fields; and the segments
// trail the head, cell by cell.
//
// The checker keeps the worm's trail itself, so it needs no help from the code
// under test. It copes with a tick reported late: when several ticks ran
// between two calls (a win message running nested ticks, or a caller that
// looks only now and then), the new cells of the trail are read off the
// segments that took them, as long as fewer than 100 ticks went by.
class BoardInvariants {
 public:
  // Call after every Start, a Start in mid-game included. A Start in mid-game
  // may leave two food items shown; from then on only the weaker form of the
  // eating rule is checked (shown segments run unbroken from Shape2, the
  // caption names an item whose segment is shown, some food item is shown).
  // Returns what is wrong with the fresh layout, if anything.
  std::optional<std::string> NewGame(const Board& board);

  // Call once for every tick that ran, after it or later: from inside a box
  // the tick opened, or after the ticks nested in it were reported. Each call
  // stands for one tick, so more calls than ticks show as a body that did not
  // move. Returns a description of the first broken rule, or nothing when all
  // hold. After a failure the checker takes the board as it finds it, so later
  // calls report only new faults.
  [[nodiscard]] std::optional<std::string> AfterTick(const Board& board);

 private:
  // The head and the 99 segments, in that order: the cells a tick shifts.
  using Chain = std::array<Piece, kLastSegment>;

  std::optional<std::string> CheckTrail(const Chain& now);
  [[nodiscard]] std::optional<std::string> CheckEating(const Board& board) const;
  [[nodiscard]] std::optional<std::string> CheckEatingAfterRestart(const Board& board) const;

  bool started_ = false;
  bool strictEating_ = true;  // false after a Start that left two food items shown
  Chain chain_{};
  std::int64_t ticks_ = 0;
  std::int64_t moves_ = 0;
  int eaten_ = 0;          // the caption's number at the last check
  int shownSegments_ = 0;  // how many segments, from Shape2 on, were shown
  std::string caption_;
};

}  // namespace petlyashka
