/*
 * Plays short scripted games with the real rules and reports them to the board checker, which
 * answers with nothing or with the text of a fault. Sound games must pass, among them ones with
 * nested ticks, late reports and a Start in mid-game. The rejecting tests spoil the board or leave
 * out a step before the report, then look for a phrase in the fault. The checker compares each
 * report with what it saw before, so a Start has to be reported ahead of the ticks that follow it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "BoardInvariants.h"
#include "GameTest.h"

namespace petlyashka {
namespace {

using ::testing::HasSubstr;

// The soak and the monkey test trust this checker to fail; these cases make
// sure each rule it watches does.
class BoardInvariantsTest : public GameTest {
 protected:
  void StartChecked(std::vector<Cell> food = {}) {
    Start(std::move(food));
    ASSERT_EQ(checker.NewGame(board), std::nullopt);
  }
  // Reports after every single tick, so a fault is pinned to the tick that caused it, counted from
  // 0.
  void TickChecked(int count) {
    for (int i = 0; i < count; ++i) {
      Ticks(1);
      ASSERT_EQ(checker.AfterTick(board), std::nullopt) << "tick " << i;
    }
  }

  BoardInvariants checker;
};

TEST_F(BoardInvariantsTest, AcceptsAGameWithEatingATurnAndAWin) {
  std::vector<Cell> food(99, Cell{330, 250});
  food.push_back({330, 240});
  StartChecked(food);
  TickChecked(2);
  Press({kKeyUp});
  // The box lets two more ticks run, so one outer tick takes the head three cells, from 330, 250
  // to 330, 220, before the checker sees the board again.
  host.ticksInsideMessages = 2;
  TickChecked(1);
  ASSERT_EQ(host.calls.size(), 3U);  // the win message and two ticks inside it
  TickChecked(5);
}

TEST_F(BoardInvariantsTest, AcceptsTicksReportedLateOrTwice) {
  StartChecked({{340, 250}, {300, 250}});
  // One report covers seven ticks, with items eaten in the first and the fifth; the repeated
  // report after it must pass too. Where every tick had its own report, a repeat is a fault, as
  // RejectsAReportWithNoTickBehindIt shows.
  Ticks(7);
  EXPECT_EQ(checker.AfterTick(board), std::nullopt);
  EXPECT_EQ(checker.AfterTick(board), std::nullopt) << "a nested tick already reported";
  Press({kKeyDown});
  Ticks(3);
  EXPECT_EQ(checker.AfterTick(board), std::nullopt);
}

TEST_F(BoardInvariantsTest, AcceptsAStartInMidGameThatShowsTwoFoodItems) {
  // The first tick eats items 1 and 2 and shows item 3. The second Start shows item 1 again and
  // leaves item 3 shown.
  StartChecked({{340, 250}, {340, 250}, {600, 100}});
  TickChecked(3);
  ScriptedRandom random;
  NewGame(board, host, random, 0);
  ASSERT_EQ(checker.NewGame(board), std::nullopt);
  Press({kKeyUp});
  TickChecked(3);
}

TEST_F(BoardInvariantsTest, AcceptsAReportFromInsideTheLoseBoxOfABorderStop) {
  StartChecked();
  TickChecked(36);  // to the left border, and stopped there
  // The preset text makes the test fail if the box never opens and the callback never runs.
  std::optional<std::string> inside = "not called";
  host.whileMessageOpen = [&] { inside = checker.AfterTick(board); };
  Ticks(1);
  ASSERT_EQ(host.calls, kLoseOnce);
  EXPECT_EQ(inside, std::nullopt);
}

TEST_F(BoardInvariantsTest, RejectsAReportWithNoTickBehindIt) {
  StartChecked();
  TickChecked(2);
  EXPECT_THAT(checker.AfterTick(board).value_or(""), HasSubstr("did not move"));
}

TEST_F(BoardInvariantsTest, RejectsATickBeforeAnyStart) {
  EXPECT_THAT(checker.AfterTick(board).value_or(""), HasSubstr("before any Start"));
}

TEST_F(BoardInvariantsTest, NamesTheFirstBrokenRule) {
  struct Case {
    const char* fault;
    std::function<void(Board&)> corrupt;
    const char* says;
  };
  const std::vector<Case> cases{
      {"hidden head", [](Board& b) { b.Shape(kHead).Visible = false; }, "head is hidden"},
      {"head off the grid", [](Board& b) { b.Shape(kHead).Left += 5; }, "off the head field"},
      {"head off the field", [](Board& b) { b.Shape(kHead).Top = 460; }, "off the head field"},
      {"head jumps", [](Board& b) { b.Shape(kHead).Left -= kCell; }, "in one tick"},
      {"food at 680", [](Board& b) { b.Shape(Food(7)).Left = 680; }, "Shape107 lies off"},
      {"segment off the trail", [](Board& b) { b.Shape(40).Top += kCell; }, "Shape40 is at"},
      {"segment shown early", [](Board& b) { b.Shape(4).Visible = true; }, "Shape4 is shown"},
      {"segment hidden", [](Board& b) { b.Shape(2).Visible = false; }, "Shape2 is hidden"},
      {"second food item", [](Board& b) { b.Shape(Food(9)).Visible = true; }, "Shape109 is shown"},
      {"caption ahead", [](Board& b) { b.score = "2"; }, "Shape3 is hidden"},
      {"caption padded", [](Board& b) { b.score = "01"; }, "caption reads"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    Board fresh;
    // The host keeps a pointer to this board, so it is overwritten in place. That also clears the
    // heading, hence the PointLeft.
    board = fresh;
    PointLeft(board);
    checker = BoardInvariants();
    StartChecked({{340, 250}});
    TickChecked(3);
    // This tick stays unreported until the board is spoiled; without it the checker would see a
    // head that had not moved. The head is now at 310, Shape2 is shown and the caption is 1, so a
    // caption of 2 calls for a Shape3 that is still hidden.
    Ticks(1);
    c.corrupt(board);
    EXPECT_THAT(checker.AfterTick(board).value_or("no fault found"), HasSubstr(c.says));
  }
}

TEST_F(BoardInvariantsTest, RejectsABodyThatDidNotMove) {
  StartChecked();
  TickChecked(2);
  const Board before = board;
  Ticks(1);
  // Only the body goes back: the head stands at 320 while Shape2 is at 340 again instead of 330.
  for (int k = kFirstSegment; k <= kLastSegment; ++k) {
    board.Shape(k) = before.Shape(k);
  }
  EXPECT_THAT(checker.AfterTick(board).value_or(""), HasSubstr("Shape2 is at"));
}

TEST_F(BoardInvariantsTest, RejectsAStartThatMovesTheCaptionOrHidesASegment) {
  // Eating in the first tick shows Shape2 and makes the caption 1, which gives the Start something
  // to spoil.
  StartChecked({{340, 250}});
  TickChecked(1);
  ScriptedRandom random;
  NewGame(board, host, random, 0);
  board.Shape(2).Visible = false;
  EXPECT_THAT(checker.NewGame(board).value_or(""), HasSubstr("hid a shown segment"));
  NewGame(board, host, random, 0);
  board.score = "0";
  EXPECT_THAT(checker.NewGame(board).value_or(""), HasSubstr("changed the caption"));
}

}  // namespace
}  // namespace petlyashka
