#include <gtest/gtest.h>

#include <cstdint>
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
// onto the cell it has just left, which segment 3 takes in the same tick.
class TwoPressesTest : public GameTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(TwoPressesTest, ReverseTheWormOntoSegment3) {
  const std::size_t eaten = GetParam();
  Start(std::vector<Cell>(eaten, Cell{340, 250}));
  Ticks(1);
  ASSERT_EQ(board.score, std::to_string(eaten));
  Press({kKeyUp, kKeyRight});
  ASSERT_EQ(board.Direction, Heading::Right);
  Ticks(1);
  EXPECT_EQ(Head().Left, 350);
  EXPECT_EQ(Head().Top, 250);
  EXPECT_TRUE(SameCell(board.Shape(3), Head()));
  if (board.Shape(3).Visible) {
    EXPECT_EQ(host.calls, (std::vector<std::string>{"timer off", LoseMessage("2"), "close"}));
  } else {
    EXPECT_TRUE(host.calls.empty());
  }
}

// Nothing eaten, only Shape2 shown, and Shape3 shown too.
INSTANTIATE_TEST_SUITE_P(Eaten, TwoPressesTest, ::testing::Values(0, 1, 2));

}  // namespace
}  // namespace petlyashka
