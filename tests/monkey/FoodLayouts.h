#pragma once

#include <random>

#include "Board.h"
#include "Player.h"

namespace petlyashka::monkey {

// Lays the food out anew right after a Start, so that the monkey's games get
// as far as the win: all of it on the grid inside the food field, as Start
// itself would leave it, but near the worm. One of two layouts, at random, mostly a
// winding path that starts next to the head, so each item is one step from
// the last, or a scatter over a small square around the head. (A heap of
// items on one cell would be quicker, but eating it shows the whole hidden
// trail at once, and that tends to wall the head in.)
// A layout that the player would not survive for a while is laid again.
void GatherFood(Board& board, const Player& player, std::mt19937_64& random);

}  // namespace petlyashka::monkey
