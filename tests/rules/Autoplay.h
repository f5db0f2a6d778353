#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace petlyashka {

// Seeded play against the rules, checking the board after every tick. A player
// who heads for the food wins games; one who presses at random stops at
// borders, turns back on itself and runs into its body. A lost game is
// followed by a fresh board, as the window closes after a loss.
struct PlayOptions {
  std::uint32_t seed = 1;
  std::int64_t ticks = 10'000;  // over as many games as fit
  int greedPercent = 0;         // how many of the player's moves head for the food
  int startOdds = 2'000;        // one tick in this many follows a Start in mid-game
};

struct PlayReport {
  std::optional<std::string> fault;  // the first one, with the seed and tick to replay it
  std::int64_t ticks = 0;
  int games = 0;
  int losses = 0;
  int wins = 0;  // win messages, several per won game
  int gamesWon = 0;
  int midGameStarts = 0;
  int ticksInsideMessages = 0;
};

PlayReport Play(const PlayOptions& options);

}  // namespace petlyashka
