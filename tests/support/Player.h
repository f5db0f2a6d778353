#pragma once

#include <cstdint>
#include <vector>

#include "Board.h"

namespace petlyashka {

// Steers the worm as a careful player would, from what the board shows. It
// works the next few ticks out with the rules themselves, on copies of the
// board: away from border stops and bites, into room for the whole worm,
// rather where the tail stays in reach so that it can follow the tail out of
// a tight spot, and, when greedy, towards the food it is due to eat. Good
// enough to win games; not perfect.
class Player {
 public:
  // How many ticks ahead it looks; each one more costs four times as much.
  explicit Player(int lookAhead) : lookAhead_(lookAhead) {}

  // What to press before the next tick, in order: nothing, one key, or two
  // quick presses that turn the worm right round.
  [[nodiscard]] std::vector<std::uint16_t> Keys(const Board& board, bool greedy) const;

  // Whether a Start now leaves the worm a way out: a Start keeps the segments
  // that are shown, so it can put the head in the middle of the old body.
  [[nodiscard]] bool SafeToStart(const Board& board) const;

  // Whether it gets through that many ticks from here, steering greedily: a
  // food layout that leads it into its own body is no use.
  [[nodiscard]] bool Survives(const Board& board, int ticks) const;

 private:
  int lookAhead_;
};

// How many ticks the worm survives going straight on from here, up to
// horizon, as while a win box is open and no key reaches the window.
int TicksBeforeLoss(const Board& board, int horizon);

}  // namespace petlyashka
