#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "GameTest.h"

namespace petlyashka {
namespace {

using Calls = std::vector<std::string>;

class TickTest : public GameTest {
 protected:
  // Visible flags of all 200 pieces, to show that a tick changed none.
  [[nodiscard]] std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (const Piece& piece : board.shapes) {
      shown.push_back(piece.Visible);
    }
    return shown;
  }
};

TEST_F(TickTest, MovesTheHeadOneCellAndEverySegmentOntoItsPredecessor) {
  struct Case {
    std::int32_t direction;
    Cell head;
  };
  for (const Case c : {Case{Heading::Left, {340, 250}}, Case{Heading::Right, {360, 250}},
                       Case{Heading::Up, {350, 240}}, Case{Heading::Down, {350, 260}}}) {
    SCOPED_TRACE(c.direction);
    board.Direction = c.direction;
    Start();
    const Board before = board;
    Ticks(1);
    EXPECT_EQ(Head().Left, c.head.Left);
    EXPECT_EQ(Head().Top, c.head.Top);
    for (int k = kFirstSegment; k <= kLastSegment; ++k) {
      EXPECT_TRUE(SameCell(board.Shape(k), before.Shape(k - 1))) << "Shape" << k;
    }
    for (int n = 1; n <= kShapeCount; ++n) {
      EXPECT_EQ(board.Shape(n).Visible, before.Shape(n).Visible) << "Shape" << n;
    }
    EXPECT_EQ(board.Direction, c.direction);
    EXPECT_TRUE(host.calls.empty());
  }
}

TEST_F(TickTest, HiddenSegmentsCarryTheHeadsTrail) {
  Start();
  std::vector<Piece> heads{Head()};
  struct Leg {
    std::uint16_t key;
    int ticks;
  };
  for (const Leg leg : {Leg{kKeyLeft, 10},
                        {kKeyUp, 10},
                        {kKeyRight, 20},
                        {kKeyDown, 20},
                        {kKeyLeft, 30},
                        {kKeyUp, 15},
                        {kKeyRight, 15},
                        {kKeyDown, 10},
                        {kKeyLeft, 5},
                        {kKeyUp, 20}}) {
    Press({leg.key});
    for (int t = 0; t < leg.ticks; ++t) {
      Ticks(1);
      heads.push_back(Head());
    }
  }
  ASSERT_GT(heads.size(), static_cast<std::size_t>(kLastSegment));
  for (int k = kFirstSegment; k <= kLastSegment; ++k) {
    const Piece& trail = heads[heads.size() - static_cast<std::size_t>(k)];
    EXPECT_TRUE(SameCell(board.Shape(k), trail)) << "Shape" << k;
    EXPECT_FALSE(board.Shape(k).Visible) << "Shape" << k;
  }
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(TickTest, EatingShowsTheNextSegmentRightBehindTheLastShownOne) {
  // Left to 330 and 300, then up to 230: items 1 to 3 in ticks 2, 5 and 7.
  Start({{330, 250}, {300, 250}, {300, 230}});
  std::vector<Piece> heads{Head()};
  auto tick = [&] {
    Ticks(1);
    heads.push_back(Head());
  };
  auto expectEaten = [&](int eaten) {
    SCOPED_TRACE(eaten);
    EXPECT_EQ(board.score, std::to_string(eaten));
    const Piece& revealed = board.Shape(eaten + 1);
    EXPECT_TRUE(revealed.Visible);
    EXPECT_TRUE(SameCell(revealed, heads[heads.size() - 1 - static_cast<std::size_t>(eaten)]));
    const Piece& ahead = board.Shape(eaten);
    EXPECT_EQ(std::abs(revealed.Left - ahead.Left) + std::abs(revealed.Top - ahead.Top), kCell);
    EXPECT_FALSE(board.Shape(eaten + 2).Visible);
    EXPECT_FALSE(board.Shape(Food(eaten)).Visible);
    EXPECT_TRUE(board.Shape(Food(eaten + 1)).Visible);
  };
  tick();
  tick();
  expectEaten(1);
  tick();
  tick();
  tick();
  expectEaten(2);
  Press({kKeyUp});
  tick();
  tick();
  expectEaten(3);
  EXPECT_TRUE(host.calls.empty());
}

struct BorderCase {
  const char* name;
  std::int32_t heading;
  int ticksToBorder;  // from the start cell 350, 250
  Cell firstCell;     // where the head is after one tick
  std::uint16_t away;
  Cell awayCell;  // one cell from the border cell, turned away

  friend void PrintTo(const BorderCase& c, std::ostream* out) { *out << c.name; }
};

class BorderStopTest : public TickTest, public ::testing::WithParamInterface<BorderCase> {
 protected:
  void StartTowardsTheBorder(std::vector<Cell> food = {}) {
    board.Direction = GetParam().heading;
    Start(std::move(food));
  }
};

TEST_P(BorderStopTest, LosesOneTickLateWhileShape2IsHidden) {
  const BorderCase& c = GetParam();
  StartTowardsTheBorder();
  Ticks(c.ticksToBorder);
  const Piece border = Head();
  ASSERT_TRUE(host.calls.empty()) << "reaching the border does no harm";

  Ticks(1);
  EXPECT_TRUE(SameCell(Head(), border));
  EXPECT_TRUE(SameCell(board.Shape(kFirstSegment), border));
  EXPECT_TRUE(host.calls.empty()) << "the stop itself does not lose";

  // Turning away in time does not help, and the rest of the tick still runs.
  Press({c.away});
  Ticks(1);
  EXPECT_EQ(host.calls, kLoseOnce);
  EXPECT_EQ(Head().Left, c.awayCell.Left);
  EXPECT_EQ(Head().Top, c.awayCell.Top);
  EXPECT_TRUE(SameCell(board.Shape(kFirstSegment), border));
}

TEST_P(BorderStopTest, LosesAtOnceWhenShape2IsShown) {
  const BorderCase& c = GetParam();
  StartTowardsTheBorder({c.firstCell});
  Ticks(c.ticksToBorder);
  ASSERT_TRUE(board.Shape(kFirstSegment).Visible);
  ASSERT_TRUE(host.calls.empty());

  Ticks(1);
  EXPECT_EQ(host.calls, (Calls{"timer off", LoseMessage("1"), "close"}));
}

INSTANTIATE_TEST_SUITE_P(
    Borders, BorderStopTest,
    ::testing::Values(BorderCase{"Left", Heading::Left, 35, {340, 250}, kKeyUp, {0, 240}},
                      BorderCase{"Right", Heading::Right, 33, {360, 250}, kKeyDown, {680, 260}},
                      BorderCase{"Top", Heading::Up, 25, {350, 240}, kKeyLeft, {340, 0}},
                      BorderCase{"Bottom", Heading::Down, 20, {350, 260}, kKeyRight, {360, 450}}),
    [](const ::testing::TestParamInfo<BorderCase>& info) { return std::string(info.param.name); });

TEST_F(TickTest, MovingAlongABorderIsSafeButACornerStopLosesTwice) {
  Start();
  Ticks(35);
  Press({kKeyUp});
  Ticks(25);
  ASSERT_EQ(Head().Left, 0);
  ASSERT_EQ(Head().Top, 0);
  Ticks(1);
  ASSERT_TRUE(host.calls.empty());

  Ticks(1);
  EXPECT_EQ(host.calls, (Calls{"timer off", LoseMessage("0"), "close", "timer off",
                               LoseMessage("0"), "close"}));
}

TEST_F(TickTest, EatsARunOfConsecutiveItemsInOneTickButNotTheNextOneOnTheCell) {
  std::vector<Cell> food(12, Cell{340, 250});
  food.push_back({600, 100});
  food.push_back({340, 250});  // item 14 is not due when the run ends at 12
  Start(food);
  Ticks(1);
  EXPECT_EQ(board.score, "12");
  for (int k = kFirstSegment; k <= kLastSegment; ++k) {
    EXPECT_EQ(board.Shape(k).Visible, k <= 13) << "Shape" << k;
  }
  for (int i = 1; i <= kFoodCount; ++i) {
    EXPECT_EQ(board.Shape(Food(i)).Visible, i == 13) << "food item " << i;
  }
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(TickTest, Item99ShowsTheLastSegmentAndItem100RepeatsTheWinAndChangesNothing) {
  std::vector<Cell> food(98, Cell{340, 250});
  food.push_back({330, 250});
  food.push_back({320, 250});
  Start(food);
  Ticks(1);
  ASSERT_EQ(board.score, "98");
  Ticks(1);
  EXPECT_EQ(board.score, "99");
  EXPECT_TRUE(board.Shape(kLastSegment).Visible);
  EXPECT_FALSE(board.Shape(Food(99)).Visible);
  EXPECT_TRUE(board.Shape(Food(100)).Visible);
  ASSERT_TRUE(host.calls.empty());

  const std::vector<bool> shown = Shown();
  const std::string win = "message " + std::string(kWinMessage);
  Ticks(1);
  EXPECT_EQ(host.calls, Calls{win});
  EXPECT_EQ(Shown(), shown);
  EXPECT_EQ(board.score, "99");
  EXPECT_EQ(board.Direction, Heading::Left);
  EXPECT_TRUE(host.timerOn);

  // On round a loop of 100 cells, long enough to clear the worm, and back.
  Ticks(1);
  EXPECT_EQ(Head().Left, 310);
  EXPECT_EQ(host.calls, Calls{win});
  Ticks(29);
  Press({kKeyUp});
  Ticks(20);
  Press({kKeyRight});
  Ticks(30);
  Press({kKeyDown});
  Ticks(19);
  EXPECT_EQ(host.calls, Calls{win});
  Ticks(1);
  EXPECT_EQ(Head().Left, 320);
  EXPECT_EQ(Head().Top, 250);
  EXPECT_EQ(host.calls, (Calls{win, win}));
  EXPECT_EQ(Shown(), shown);
}

// The head reaches a cell whose food item is not to be eaten: one not shown
// yet, or one eaten before. The tick shows and hides nothing.
struct UneatenCase {
  const char* name;
  std::vector<Cell> food;
  std::vector<std::uint16_t> keys;  // pressed before each tick; 0 presses nothing
  const char* score;

  friend void PrintTo(const UneatenCase& c, std::ostream* out) { *out << c.name; }
};

class FoodOnTheHeadsCellTest : public TickTest,
                               public ::testing::WithParamInterface<UneatenCase> {};

TEST_P(FoodOnTheHeadsCellTest, IsNotEaten) {
  const UneatenCase& c = GetParam();
  Start(c.food);
  std::vector<bool> shown;
  for (const std::uint16_t key : c.keys) {
    if (key != 0) {
      Press({key});
    }
    shown = Shown();
    Ticks(1);
  }
  ASSERT_EQ(Head().Left, 340);
  ASSERT_EQ(Head().Top, 250);
  EXPECT_EQ(Shown(), shown);
  EXPECT_EQ(board.score, c.score);
  EXPECT_TRUE(host.calls.empty());
}

// Item 2 waits on the cell left of the start; item 1 is eaten there, then the
// worm goes round a square back onto it.
INSTANTIATE_TEST_SUITE_P(
    Food, FoodOnTheHeadsCellTest,
    ::testing::Values(UneatenCase{"NotYetDue", {{670, 440}, {340, 250}}, {0}, "0"},
                      UneatenCase{
                          "EatenBefore", {{340, 250}}, {0, 0, kKeyUp, kKeyRight, kKeyDown}, "1"}),
    [](const ::testing::TestParamInfo<UneatenCase>& info) { return std::string(info.param.name); });

TEST_F(TickTest, TicksInsideTheWinMessageLoseAndTheOuterTickGoesOnFromTheirBoard) {
  // All 99 items in the first tick; item 100 two cells from the left border.
  std::vector<Cell> food(99, Cell{340, 250});
  food.push_back({20, 250});
  Start(food);
  Ticks(32);
  ASSERT_EQ(Head().Left, 30);
  ASSERT_TRUE(host.calls.empty());

  host.ticksInsideMessages = 10;
  Ticks(1);
  // Inside the box the worm runs on to the border and stops on Shape2; the
  // outer tick then finds the head there too when it tests the body.
  EXPECT_EQ(host.calls,
            (Calls{"message " + std::string(kWinMessage), "tick", "tick", "tick", "timer off",
                   LoseMessage("99"), "close", "timer off", LoseMessage("99"), "close"}));
  EXPECT_EQ(Head().Left, 0);
  EXPECT_EQ(host.ticksInsideMessages, 7);
}

TEST_F(TickTest, TicksInsideTheWinMessageMoveTheWormOnForTheRestOfTheOuterTick) {
  std::vector<Cell> food(99, Cell{340, 250});
  food.push_back({200, 250});
  Start(food);
  Ticks(14);
  ASSERT_TRUE(host.calls.empty());

  host.ticksInsideMessages = 2;
  Ticks(1);
  // The outer tick tests the body against the head where the inner ticks left
  // it; where the head stood when the box opened, segment 3 stands now.
  EXPECT_EQ(host.calls, (Calls{"message " + std::string(kWinMessage), "tick", "tick"}));
  EXPECT_EQ(Head().Left, 180);
  EXPECT_TRUE(SameCell(board.Shape(3), Piece{200, 250, true}));
}

// All 99 segments shown, and the head runs onto one at either end of the body:
// the first it can reach by moving, or the last.
struct CollisionCase {
  const char* name;
  int onto;

  friend void PrintTo(const CollisionCase& c, std::ostream* out) { *out << c.name; }
};

class RunOntoASegmentTest : public TickTest, public ::testing::WithParamInterface<CollisionCase> {};

TEST_P(RunOntoASegmentTest, LosesOnce) {
  Start();
  board.score = "99";
  // The body in rows to the right of the head, but for the segment ahead of
  // the one hit: it waits on the cell left of the head, which the one hit
  // takes as the body shifts, and which the head then moves onto.
  for (int k = kFirstSegment; k <= kLastSegment; ++k) {
    const int place = k - kFirstSegment;
    board.Shape(k) = {360 + kCell * (place % 30), 250 + kCell * (place / 30), true};
  }
  const int ahead = GetParam().onto - 1;
  board.Shape(ahead).Left = 340;
  board.Shape(ahead).Top = 250;

  Ticks(1);
  EXPECT_TRUE(SameCell(Head(), board.Shape(GetParam().onto)));
  EXPECT_EQ(host.calls, (Calls{"timer off", LoseMessage("99"), "close"}));
}

INSTANTIATE_TEST_SUITE_P(Segments, RunOntoASegmentTest,
                         ::testing::Values(CollisionCase{"Segment3", 3},
                                           CollisionCase{"Segment100", kLastSegment}),
                         [](const ::testing::TestParamInfo<CollisionCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(TickTest, EveryShownSegmentOnTheHeadsCellLosesOnceMore) {
  // Up from the start, eating 11 items at once; nine ticks on, segment 11 has
  // come down the row to 360, 250, where Start puts segment 2 as well.
  board.Direction = Heading::Up;
  Start(std::vector<Cell>(11, Cell{350, 240}));
  Ticks(9);
  ASSERT_EQ(board.score, "11");
  ASSERT_TRUE(SameCell(board.Shape(11), Piece{360, 250, true}));
  ScriptedRandom random;
  NewGame(board, host, random, 0);
  Press({kKeyRight});
  host.calls.clear();

  Ticks(1);  // segments 3 and 12 both move onto the head's new cell
  EXPECT_EQ(host.calls, (Calls{"timer off", LoseMessage("11"), "close", "timer off",
                               LoseMessage("11"), "close"}));
}

}  // namespace
}  // namespace petlyashka
