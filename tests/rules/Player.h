#pragma once

#include <cstdint>
#include <vector>

#include "Board.h"
#include "Dice.h"

namespace petlyashka {

// Presses arrow keys the way a player might, from what the board shows.
class Player {
 public:
  explicit Player(Dice& dice);

  // One or two arrows, or any other key code, chosen blindly.
  void PressAtRandom(Board& board);

  // Turns towards the highest food item shown, keeping the head in the field,
  // off the body and out of pockets too small for the worm. Good enough to
  // win most games; it does not look further ahead than that.
  void HeadForFood(Board& board);

 private:
  int Room(const Piece& from, int enough);
  [[nodiscard]] static int CellOf(const Piece& piece);

  Dice* dice_;
  std::vector<std::uint32_t> body_;  // cells holding the body in the search numbered bodyMark_
  std::vector<std::uint32_t> seen_;  // cells reached by the search numbered seenMark_
  std::vector<int> pending_;
  std::uint32_t bodyMark_ = 0;
  std::uint32_t seenMark_ = 0;
};

}  // namespace petlyashka
