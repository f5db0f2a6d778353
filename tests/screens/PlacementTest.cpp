// Where a frame goes on the monitors: the monitor that holds it, the nearest
// one for a frame on none, the least move into a monitor's free area, and the
// game window's own rules on top of them, on the layouts a player meets.

#include <gtest/gtest.h>

#include "Placement.h"

namespace petlyashka {
namespace {

// The game window's frame at scale 1 in openbox's frame.
constexpr QSize kFrame(634, 468);
constexpr QPoint kCorner(192, 166);

Monitor Whole(const QRect& geometry) {
  return {geometry, geometry};
}

// Side by side, the left one lower: 192, 166 lies on neither.
const std::vector<Monitor> kLowLeft{Whole({0, 360, 1920, 1080}), Whole({1920, 0, 2560, 1440})};
// Side by side, tops aligned, the right one with a panel along its top.
const std::vector<Monitor> kSideBySide{Whole({0, 0, 1920, 1080}),
                                       {{1920, 0, 1920, 1080}, {1920, 40, 1920, 1040}}};

struct HoldingCase {
  const char* name;
  QRect frame;
  std::vector<Monitor> monitors;
  std::optional<std::size_t> holding;
  std::optional<std::size_t> nearest;
};

class Holding : public ::testing::TestWithParam<HoldingCase> {};

TEST_P(Holding, FindsTheMonitor) {
  const HoldingCase& given = GetParam();
  EXPECT_EQ(MonitorHolding(given.frame, given.monitors), given.holding);
  EXPECT_EQ(NearestMonitor(given.frame, given.monitors), given.nearest);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, Holding,
    ::testing::Values(
        HoldingCase{"onTheLeft", {{192, 166}, kFrame}, kSideBySide, 0, 0},
        HoldingCase{"onTheRight", {{2112, 166}, kFrame}, kSideBySide, 1, 1},
        // 1900 + 634: 20 columns on the left, 614 on the right.
        HoldingCase{"mostOnTheRight", {{1900, 166}, kFrame}, kSideBySide, 1, 1},
        HoldingCase{"mostOnTheLeft", {{1600, 166}, kFrame}, kSideBySide, 0, 0},
        HoldingCase{"partlyOnTheLowOne", {{192, 166}, kFrame}, kLowLeft, 0, 0},
        HoldingCase{"onNoneBelowBoth", {{192, 1500}, kFrame}, kLowLeft, std::nullopt, 0},
        HoldingCase{"onNoneNearerTheRight", {{4000, 1500}, kFrame}, kLowLeft, std::nullopt, 1},
        HoldingCase{"onNoneAboveTheLowOne", QRect(100, 0, 634, 300), kLowLeft, std::nullopt, 0},
        HoldingCase{"noMonitors", {{192, 166}, kFrame}, {}, std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct MoveCase {
  const char* name;
  QRect frame;
  QRect area;
  QPoint move;
};

class Move : public ::testing::TestWithParam<MoveCase> {};

TEST_P(Move, IsTheLeast) {
  const MoveCase& given = GetParam();
  EXPECT_EQ(LeastMove(given.frame, given.area), given.move);
}

INSTANTIATE_TEST_SUITE_P(
    Rectangles, Move,
    ::testing::Values(MoveCase{"inside", {{192, 166}, kFrame}, {0, 0, 1920, 1080}, {0, 0}},
                      MoveCase{"toTheEdge", {{0, 0}, kFrame}, {0, 0, 634, 468}, {0, 0}},
                      MoveCase{"down", {{192, 166}, kFrame}, {0, 360, 1920, 1080}, {0, 194}},
                      MoveCase{
                          "upAndLeft", {{1500, 900}, kFrame}, {0, 0, 1920, 1080}, {-214, -288}},
                      MoveCase{"rightPastAPanel", {{0, 166}, kFrame}, {48, 0, 1872, 1080}, {48, 0}},
                      // Too tall: the title bar stays reachable, the bottom goes.
                      MoveCase{"tooTall", {{192, 166}, kFrame}, {0, 0, 800, 400}, {-26, -166}},
                      MoveCase{"tooWide", {{192, 166}, kFrame}, {100, 0, 600, 1080}, {-92, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

struct PlaceCase {
  const char* name;
  QRect frame;
  std::vector<Monitor> monitors;
  QPoint kept;
  QPoint landed;
};

class Place : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(Place, KeepsTheWindowOnAMonitor) {
  const PlaceCase& given = GetParam();
  EXPECT_EQ(CornerOnAMonitor(given.frame, given.monitors), given.kept);
  EXPECT_EQ(CornerAfterMonitorGone(given.frame, kCorner, given.monitors), given.landed);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, Place,
    ::testing::Values(
        PlaceCase{"wholeOnOne", {kCorner, kFrame}, kSideBySide, kCorner, kCorner},
        PlaceCase{"wholeOnTheRight", {{2112, 166}, kFrame}, kSideBySide, {2112, 166}, {2112, 166}},
        // Across both: onto the right one, below its panel.
        PlaceCase{"acrossBoth", {{1800, 10}, kFrame}, kSideBySide, {1920, 40}, {2112, 166}},
        PlaceCase{"cornerOnNone", {kCorner, kFrame}, kLowLeft, {192, 360}, {192, 526}},
        // The left monitor went: its frame lies on none, the right is nearest.
        PlaceCase{"itsMonitorWent",
                  {kCorner, kFrame},
                  {Whole({1920, 0, 1920, 1080})},
                  {1920, 166},
                  {2112, 166}},
        // The monitor shrank to 800 x 600 under it.
        PlaceCase{"itsMonitorShrank",
                  {kCorner, kFrame},
                  {Whole({0, 0, 800, 600})},
                  {166, 132},
                  {166, 132}},
        PlaceCase{"noMonitors", {kCorner, kFrame}, {}, kCorner, kCorner}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CentredOn, TheMiddleOfTheArea) {
  EXPECT_EQ(CentredOn({200, 100}, {1920, 0, 2560, 1440}), QPoint(3100, 670));
  EXPECT_EQ(CentredOn({201, 101}, {0, 360, 1920, 1080}), QPoint(859, 849));
}

}  // namespace
}  // namespace petlyashka
