/*
 * Checks a newly built board before any Start: everything hidden, the caption at 0, no heading,
 * and the design positions of a sample of shapes.
 */
#include <gtest/gtest.h>

#include "Board.h"

namespace petlyashka {
namespace {

TEST(Board, StartsHiddenWithScoreZeroAndNoDirection) {
  const Board board;
  for (const Piece& piece : board.shapes) {
    EXPECT_FALSE(piece.Visible);
  }
  EXPECT_EQ(board.score, "0");
  EXPECT_EQ(board.Direction, Heading::None);
}

struct LayoutCase {
  int n;
  std::int32_t left;
  std::int32_t top;
};

// These positions outlive the first Start for segments 11 to 100, which it does not lay out. The
// samples sit where the pattern changes: from Shape6 to Shape21 both coordinates grow by 120, or 8
// a shape, while kCell is 10.
TEST(Board, InitialLayoutKeepsTheOffGridDesignPositions) {
  const Board board;
  for (const LayoutCase& c :
       {LayoutCase{1, 64, 176}, {2, 72, 176},    {5, 96, 176},   {6, 104, 184},   {21, 224, 304},
        {22, 88, 184},          {23, 96, 184},   {24, 232, 312}, {32, 296, 376},  {33, 304, 379},
        {40, 360, 379},         {41, 80, 184},   {42, 96, 192},  {43, 104, 192},  {44, 368, 379},
        {60, 496, 379},         {61, 104, 200},  {62, 112, 200}, {63, 498, 379},  {80, 498, 379},
        {81, 88, 192},          {82, 112, 208},  {83, 120, 208}, {84, 498, 379},  {86, 498, 379},
        {87, 120, 216},         {88, 128, 216},  {89, 96, 200},  {90, 128, 224},  {91, 136, 224},
        {92, 136, 232},         {93, 144, 232},  {94, 498, 379}, {100, 498, 379}, {101, 0, 0},
        {148, 376, 376},        {149, 498, 379}, {200, 498, 379}}) {
    EXPECT_EQ(board.Shape(c.n).Left, c.left) << "Shape" << c.n;
    EXPECT_EQ(board.Shape(c.n).Top, c.top) << "Shape" << c.n;
  }
}

}  // namespace
}  // namespace petlyashka
