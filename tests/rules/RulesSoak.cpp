#include <gtest/gtest.h>

#include <iostream>

#include "Autoplay.h"

namespace petlyashka {
namespace {

// A million ticks in all, in eight seeded runs that ctest can spread over the
// cores. The player mostly heads for the food, so games are won and the win
// message opens with ticks running inside it; now and then it presses at
// random or starts again in mid-game. A failure names the seed and the tick:
// rerunning that seed's case replays it exactly.
constexpr std::int64_t kTicksPerSeed = 125'000;

class RulesSoak : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(RulesSoak, KeepsTheBoardsRulesForEveryTick) {
  const PlayReport report =
      Play({.seed = GetParam(), .ticks = kTicksPerSeed, .greedPercent = 99, .startOdds = 4'000});
  ASSERT_FALSE(report.fault) << *report.fault;
  std::cout << "seed " << GetParam() << ": " << report.ticks << " ticks, " << report.games
            << " games, " << report.losses << " lost, " << report.gamesWon << " won with "
            << report.wins << " win messages, " << report.midGameStarts << " Starts in mid-game, "
            << report.ticksInsideMessages << " ticks inside message boxes\n";
  EXPECT_GT(report.gamesWon, 0);
  EXPECT_GT(report.midGameStarts, 0);
  EXPECT_GT(report.ticksInsideMessages, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RulesSoak, ::testing::Range<std::uint32_t>(1, 9));

}  // namespace
}  // namespace petlyashka
