#pragma once

#include <cstdint>
#include <vector>

#include "Board.h"

namespace petlyashka::monkey {

// Help for the monkey, worked out from the rules alone on copies of the
// board: which arrow keys keep the worm alive through the next tick and clear
// of dead ends, and, when asked, bring it nearer to the food it is due to
// eat, so that whole games are played and won. The reply is what to press,
// in order: nothing, one key, or two quick presses that turn it right round.
std::vector<std::uint16_t> AutopilotKeys(const Board& board, bool greedy);

// Whether a Start now leaves the worm a way out: a Start keeps the segments
// that are shown, so it can put the head in the middle of the old body.
bool SafeToStart(const Board& board);

// Whether the autopilot, steering greedily, gets through that many ticks
// from here: a food layout that leads it into its own body is no use.
bool AutopilotSurvives(const Board& board, int ticks);

// How many ticks the worm survives going straight on from here, up to
// horizon, as while a win box is open and no key reaches the window.
int TicksBeforeLoss(const Board& board, int horizon);

}  // namespace petlyashka::monkey
