#pragma once

#include <cstdint>

#include "Board.h"
#include "GameHost.h"
#include "RandomSource.h"

namespace petlyashka {

// Scatters the food, lays the head out with segments 2..10 to its right, shows
// the head and the first food item and switches the timer on. Nothing else is
// reset: a Start in mid-game keeps the score, the direction and every segment
// already shown.
void NewGame(Board& board, GameHost& host, RandomSource& random, std::uint32_t seed);

}  // namespace petlyashka
