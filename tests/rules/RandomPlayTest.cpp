#include <gtest/gtest.h>

#include "Autoplay.h"

namespace petlyashka {
namespace {

// Many short games from a blind player: border stops, reversals onto the body
// and Starts in mid-game come often. The soak plays the long winning games.
TEST(RandomPlay, KeepsTheBoardsRulesAfterEveryTick) {
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    const PlayReport report = Play({.seed = seed, .ticks = 5'000, .startOdds = 300});
    ASSERT_FALSE(report.fault) << *report.fault;
    EXPECT_GT(report.losses, 10) << "seed " << seed;
    EXPECT_GT(report.midGameStarts, 0) << "seed " << seed;
  }
}

// A careful player, checked the same way, and the figures that show it won.
TEST(RandomPlay, AFoodSeekingPlayerWinsAndTheRulesStillHold) {
  const PlayReport report =
      Play({.seed = 99, .ticks = 40'000, .greedPercent = 100, .startOdds = 1'000'000});
  ASSERT_FALSE(report.fault) << *report.fault;
  EXPECT_GT(report.gamesWon, 0);
}

}  // namespace
}  // namespace petlyashka
