#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "GameTest.h"

namespace petlyashka {
namespace {

TEST(Steering, AnArrowSetsItsDirectionUnlessTheOppositeIsHeld) {
  struct Case {
    std::int32_t held;
    // What Direction becomes after Left, Up, Right and Down.
    std::int32_t afterLeft, afterUp, afterRight, afterDown;
  };
  using namespace Heading;
  for (const Case c : {Case{None, Left, Up, Right, Down}, Case{Left, Left, Up, Left, Down},
                       Case{Right, Right, Up, Right, Down}, Case{Up, Left, Up, Right, Up},
                       Case{Down, Left, Down, Right, Down}}) {
    for (const auto& [key, expected] : {std::pair{kKeyLeft, c.afterLeft},
                                        {kKeyUp, c.afterUp},
                                        {kKeyRight, c.afterRight},
                                        {kKeyDown, c.afterDown}}) {
      Board board;
      board.Direction = c.held;
      Steer(board, key);
      EXPECT_EQ(board.Direction, expected) << "held " << c.held << ", key " << key;
    }
  }
}

TEST(Steering, OtherKeysLeaveTheDirectionAlone) {
  for (const std::int32_t held : {Heading::None, Heading::Left, Heading::Down}) {
    // Neighbours of the arrows, letters, and codes whose low byte is an arrow's.
    for (const std::uint16_t key : {0, 36, 41, 65, 0x0125, 0x2826, 0xFFFF}) {
      Board board;
      board.Direction = held;
      Steer(board, key);
      EXPECT_EQ(board.Direction, held) << "key " << key;
    }
  }
}

TEST(Steering, ActivationPointsLeftWhateverWasHeld) {
  for (const std::int32_t held : {Heading::None, Heading::Right, Heading::Up}) {
    Board board;
    board.Direction = held;
    PointLeft(board);
    EXPECT_EQ(board.Direction, Heading::Left);
  }
}

// While the worm heads left, Up then Right before the next tick turn it back
// onto the cell it has just left, which segment 3 takes in the same tick: a
// loss only when segment 3 is shown.
struct TwoPressesCase {
  const char* name;
  std::size_t eaten;
  std::vector<std::string> calls;  // what the reversing tick asks of the window

  friend void PrintTo(const TwoPressesCase& c, std::ostream* out) { *out << c.name; }
};

class TwoPressesTest : public GameTest, public ::testing::WithParamInterface<TwoPressesCase> {};

TEST_P(TwoPressesTest, ReverseTheWormOntoSegment3) {
  const TwoPressesCase& c = GetParam();
  Start(std::vector<Cell>(c.eaten, Cell{340, 250}));
  Ticks(1);
  ASSERT_EQ(board.score, std::to_string(c.eaten));
  Press({kKeyUp, kKeyRight});
  ASSERT_EQ(board.Direction, Heading::Right);
  Ticks(1);
  EXPECT_EQ(Head().Left, 350);
  EXPECT_EQ(Head().Top, 250);
  EXPECT_TRUE(SameCell(board.Shape(3), Head()));
  EXPECT_EQ(host.calls, c.calls);
}

INSTANTIATE_TEST_SUITE_P(
    Eaten, TwoPressesTest,
    ::testing::Values(TwoPressesCase{"NothingShown", 0, {}}, TwoPressesCase{"Shape2Shown", 1, {}},
                      TwoPressesCase{"Shape3Shown", 2, {"timer off", LoseMessage("2"), "close"}}),
    [](const ::testing::TestParamInfo<TwoPressesCase>& info) {
      return std::string(info.param.name);
    });

}  // namespace
}  // namespace petlyashka
