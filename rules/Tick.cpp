#include "Tick.h"

#include <array>
#include <string>

namespace petlyashka {

namespace {

using Coordinate = std::int32_t Piece::*;

// A head that stood still last tick shares its cell with segment 2; standing on
// one of these borders then loses, one tick after the stop.
struct Border {
  Coordinate axis;
  std::int32_t value;
};

constexpr std::array kBorders{
    Border{&Piece::Left, 0},
    Border{&Piece::Left, kHeadFieldRight},
    Border{&Piece::Top, 0},
    Border{&Piece::Top, kHeadFieldBottom},
};

// The head moves one cell unless it stands on the border it is heading for.
struct Move {
  std::int32_t direction;
  Coordinate axis;
  std::int32_t step;
  std::int32_t limit;
};

constexpr std::array kMoves{
    Move{Heading::Left, &Piece::Left, -kCell, 0},
    Move{Heading::Right, &Piece::Left, kCell, kHeadFieldRight},
    Move{Heading::Up, &Piece::Top, -kCell, 0},
    Move{Heading::Down, &Piece::Top, kCell, kHeadFieldBottom},
};

bool CanMove(const Piece& head, const Move& move) {
  const std::int32_t at = head.*move.axis;
  return move.step < 0 ? at > move.limit : at < move.limit;
}

void Lose(const Board& board, GameHost& host) {
  host.SwitchTimerOff();
  host.ShowMessage(std::string(kLoseMessage) + board.score);
  host.CloseMainWindow();
}

void TestBorders(Board& board, GameHost& host) {
  for (const Border& border : kBorders) {
    if (SameCell(board.Shape(kHead), board.Shape(kFirstSegment)) &&
        board.Shape(kFirstSegment).*border.axis == border.value) {
      Lose(board, host);
    }
  }
}

// Hidden segments move too: they carry the trail, so a segment that eating
// reveals is already in place behind the last one shown.
void ShiftBody(Board& board) {
  for (int k = kLastSegment; k >= kFirstSegment; --k) {
    board.Shape(k).Left = board.Shape(k - 1).Left;
    board.Shape(k).Top = board.Shape(k - 1).Top;
  }
}

void MoveHead(Board& board) {
  Piece& head = board.Shape(kHead);
  for (const Move& move : kMoves) {
    if (board.Direction == move.direction && CanMove(head, move)) {
      head.*move.axis += move.step;
    }
  }
}

// Ascending order lets a run of consecutive items on one cell be eaten in a
// single tick: each reveals the next, which the loop then tests.
void Eat(Board& board, GameHost& host) {
  for (int i = 1; i < kFoodCount; ++i) {
    Piece& food = board.Shape(Food(i));
    if (SameCell(board.Shape(kHead), food) && food.Visible) {
      board.Shape(kFirstSegment + i - 1).Visible = true;
      food.Visible = false;
      board.Shape(Food(i + 1)).Visible = true;
      board.score = std::to_string(i);
    }
  }
  // The last item is never eaten: it stays, and the message comes back every
  // time the head stands on it.
  const Piece& last = board.Shape(Food(kFoodCount));
  if (SameCell(board.Shape(kHead), last) && last.Visible) {
    host.ShowMessage(std::string(kWinMessage));
  }
}

void TestCollision(Board& board, GameHost& host) {
  for (int k = kFirstSegment; k <= kLastSegment; ++k) {
    if (SameCell(board.Shape(kHead), board.Shape(k)) && board.Shape(k).Visible) {
      Lose(board, host);
    }
  }
}

}  // namespace

void Tick(Board& board, GameHost& host) {
  TestBorders(board, host);
  ShiftBody(board);
  MoveHead(board);
  Eat(board, host);
  TestCollision(board, host);
}

}  // namespace petlyashka
