#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <string>

// The whole state of a game: 200 square pieces, the direction of travel and the
// score, which exists only as the text of the score caption. There is no other
// model of the worm: what is shown, and where, is the game.

namespace petlyashka {

// Pieces are numbered as the window numbers its shapes: 1 is the head,
// 2..100 the body segments, 101..200 the food items.
inline constexpr int kHead = 1;
inline constexpr int kFirstSegment = 2;
inline constexpr int kLastSegment = 100;
inline constexpr int kFoodCount = 100;
inline constexpr int kShapeCount = 200;

// Food item i (1..100) is piece 100 + i.
constexpr int Food(int i) {
  return kLastSegment + i;
}

inline constexpr std::int32_t kCell = 10;

// The head's field is 69 x 46 cells; food is drawn from one column and one row
// fewer. Both are wider than the client area, so part of the field is never seen.
inline constexpr std::int32_t kHeadFieldRight = 680;
inline constexpr std::int32_t kHeadFieldBottom = 450;
inline constexpr std::int32_t kFoodColumns = 68;
inline constexpr std::int32_t kFoodRows = 45;

// Codes held in Board::Direction.
namespace Heading {
inline constexpr std::int32_t None = 0;
inline constexpr std::int32_t Left = 1;
inline constexpr std::int32_t Right = 2;
inline constexpr std::int32_t Up = 3;
inline constexpr std::int32_t Down = 4;
}  // namespace Heading

struct Piece {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  bool Visible = false;

  friend bool operator==(const Piece&, const Piece&) = default;
};

// Two pieces share a cell when their corners coincide; sizes play no part.
constexpr bool SameCell(const Piece& a, const Piece& b) {
  return a.Left == b.Left && a.Top == b.Top;
}

// All pieces hidden, at the positions of the window's original layout.
std::array<Piece, kShapeCount> InitialLayout();

struct Board {
  std::array<Piece, kShapeCount> shapes = InitialLayout();
  std::int32_t Direction = Heading::None;
  std::string score = "0";

  [[nodiscard]] Piece& Shape(int n) {
    assert(n >= 1 && n <= kShapeCount);
    return shapes[static_cast<std::size_t>(n - 1)];
  }
  [[nodiscard]] const Piece& Shape(int n) const {
    assert(n >= 1 && n <= kShapeCount);
    return shapes[static_cast<std::size_t>(n - 1)];
  }
};

}  // namespace petlyashka
