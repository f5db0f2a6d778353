/*
 * Checks what a Start does to the board, first with scripted food and then with the real
 * generator, and how the time of day becomes a seed. The scripted tests compare the whole layout,
 * on a new board and in mid-game, where the shown segments, the caption and the heading carry
 * over. The generator tests look at the range of the food cells and at whether a seed repeats its
 * layout.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "GameTest.h"

namespace petlyashka {
namespace {

using Calls = std::vector<std::string>;

// Item i on its own cell, so that a mix-up of items or coordinates shows.
std::vector<Cell> DistinctCells(int shift) {
  std::vector<Cell> cells;
  for (int i = 1; i <= kFoodCount; ++i) {
    // Columns repeat after 68 items, but the row differs by then: with shift 0, items 1 and 69 are
    // at 10, 30 and 10, 270.
    cells.push_back({kCell * ((i + shift) % kFoodColumns), kCell * ((3 * i + shift) % kFoodRows)});
  }
  return cells;
}

// The list needs kFoodCount entries, as item i is looked up at i - 1 without a check.
void ExpectFoodOn(const Board& board, const std::vector<Cell>& cells) {
  for (int i = 1; i <= kFoodCount; ++i) {
    const Piece& food = board.Shape(Food(i));
    const Cell& cell = cells[static_cast<std::size_t>(i - 1)];
    EXPECT_EQ(food.Left, cell.Left) << "food item " << i;
    EXPECT_EQ(food.Top, cell.Top) << "food item " << i;
  }
}

class NewGameTest : public GameTest {};

TEST_F(NewGameTest, FirstStartDrawsLeftThenTopPerItemAndShowsOnlyHeadAndItem1) {
  const std::vector<Cell> cells = DistinctCells(0);
  ScriptedRandom random(cells);
  NewGame(board, host, random, 48'330'123);

  EXPECT_EQ(random.seeds, std::vector<std::uint32_t>{48'330'123});
  // Two draws an item, column bound before row bound. Swapping them would change the layout that a
  // seed gives.
  std::vector<std::int32_t> bounds;
  for (int i = 1; i <= kFoodCount; ++i) {
    bounds.insert(bounds.end(), {kFoodColumns, kFoodRows});
  }
  EXPECT_EQ(random.bounds, bounds);
  ExpectFoodOn(board, cells);

  EXPECT_EQ(Head(), (Piece{350, 250, true}));
  const Board design;
  for (int k = kFirstSegment; k <= kLastSegment; ++k) {
    // Only segments 2 to 10 are laid out, in a row right of the head that ends at 440; the others
    // keep their design positions.
    const Piece expected = k <= 10 ? Piece{350 + kCell * (k - 1), 250, false} : design.Shape(k);
    EXPECT_EQ(board.Shape(k), expected) << "Shape" << k;
  }
  for (int i = 1; i <= kFoodCount; ++i) {
    EXPECT_EQ(board.Shape(Food(i)).Visible, i == 1) << "food item " << i;
  }
  EXPECT_EQ(board.score, "0");
  EXPECT_EQ(board.Direction, Heading::Left);
  EXPECT_EQ(host.calls, Calls{"timer on"});
}

TEST_F(NewGameTest, StartInMidGameLaysOutAfreshAndResetsNothingElse) {
  // Items 1 to 4 in the first tick, then up and round to the right.
  Start({{340, 250}, {340, 250}, {340, 250}, {340, 250}, {600, 100}});
  Ticks(1);
  Press({kKeyUp});
  Ticks(3);
  Press({kKeyRight});
  Ticks(2);
  ASSERT_EQ(board.score, "4");
  const Board before = board;

  const std::vector<Cell> cells = DistinctCells(7);
  ScriptedRandom random(cells);
  NewGame(board, host, random, 1);

  ExpectFoodOn(board, cells);
  EXPECT_EQ(Head(), (Piece{350, 250, true}));
  for (int k = kFirstSegment; k <= kLastSegment; ++k) {
    SCOPED_TRACE("Shape" + std::to_string(k));
    // Four items eaten showed segments 2 to 5, and the Start hides none of them.
    EXPECT_EQ(board.Shape(k).Visible, k <= 5);
    if (k <= 10) {
      EXPECT_EQ(board.Shape(k).Left, 350 + kCell * (k - 1));
      EXPECT_EQ(board.Shape(k).Top, 250);
    } else {
      EXPECT_TRUE(SameCell(board.Shape(k), before.Shape(k)));
    }
  }
  for (int i = 1; i <= kFoodCount; ++i) {
    // Item 5 was due in the old game and stays shown beside the new item 1.
    EXPECT_EQ(board.Shape(Food(i)).Visible, i == 1 || i == 5) << "food item " << i;
  }
  EXPECT_EQ(board.score, "4");
  EXPECT_EQ(board.Direction, Heading::Right);
  EXPECT_EQ(host.calls, Calls{"timer on"});

  // Still heading right: the first tick runs onto segment 3, which is shown.
  host.calls.clear();
  // The head goes from 350 to 360 just as segment 3 shifts onto segment 2's old cell, 360, 250.
  Ticks(1);
  EXPECT_EQ(host.calls, (Calls{"timer off", LoseMessage("4"), "close"}));
}

TEST(NewGameFood, StaysInTheFoodFieldOnTheGridAndUsesAllOfIt) {
  Board board;
  RecordingHost host(board);
  MersenneRandom random;
  std::set<std::int32_t> lefts;
  std::set<std::int32_t> tops;
  for (std::uint32_t start = 0; start < 500; ++start) {
    // The largest seed is 86,226,701, still below the 86,400,000 milliseconds of a day. The 500
    // layouts give 50,000 draws per axis, ample to reach every column and row.
    NewGame(board, host, random, start * 172'799);  // spread over the day
    for (int i = 1; i <= kFoodCount; ++i) {
      lefts.insert(board.Shape(Food(i)).Left);
      tops.insert(board.Shape(Food(i)).Top);
    }
  }
  std::set<std::int32_t> columns;
  for (std::int32_t left = 0; left <= 670; left += kCell) {
    columns.insert(left);
  }
  std::set<std::int32_t> rows;
  for (std::int32_t top = 0; top <= 440; top += kCell) {
    rows.insert(top);
  }
  // Never the head field's last column, 680, or its last row, 450.
  EXPECT_EQ(lefts, columns);
  EXPECT_EQ(tops, rows);
}

TEST(NewGameFood, TheSameSeedGivesTheSameLayoutAndAnotherSeedAnother) {
  // Each call gets a new board but shares the generator, so equal layouts show that reseeding
  // wipes out the draws made before.
  auto layout = [](MersenneRandom& random, std::uint32_t seed) {
    Board board;
    RecordingHost host(board);
    NewGame(board, host, random, seed);
    return board.shapes;
  };
  MersenneRandom random;
  const auto first = layout(random, 48'330'123);
  EXPECT_EQ(layout(random, 48'330'123), first);
  EXPECT_NE(layout(random, 48'330'124), first);
}

TEST(Seed, IsTheMillisecondsSinceMidnightUtc) {
  using namespace std::chrono;
  struct Case {
    sys_time<microseconds> at;
    std::uint32_t expected;
  };
  // For 13:25:30.123 the sum is 48,330 seconds, or 48,330,123 milliseconds. The 1969 case lies 500
  // milliseconds before the epoch and must still count from its own midnight, giving 86,399,500
  // and not a negative number.
  const sys_days day = 2026y / December / 22;
  for (const Case c : {
           Case{sys_days{1970y / January / 1}, 0},
           Case{day, 0},
           Case{day + 13h + 25min + 30s + 123ms, 48'330'123},
           Case{day + 12h + 999us, 43'200'000},  // a part of a millisecond is dropped
           Case{day + 23h + 59min + 59s + 999ms, 86'399'999},
           Case{day + 24h, 0},
           Case{sys_days{1969y / December / 31} + 23h + 59min + 59s + 500ms, 86'399'500},
       }) {
    // The system clock's tick length differs between standard libraries, so the microseconds are
    // cast to whatever it uses.
    EXPECT_EQ(MillisecondsSinceMidnightUtc(time_point_cast<system_clock::duration>(c.at)),
              c.expected);
  }
}

}  // namespace
}  // namespace petlyashka
