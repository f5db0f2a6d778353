/*
 * Chooses key presses for a played game and passes them to Steer; the board is otherwise only
 * read. One way presses blindly. The other marks the cells the body will hold after the next
 * shift, then rates each of the four turns by the free room behind it and the distance to the
 * food. Both draw from the shared dice, so the number and order of rolls are part of what a seed
 * replays.
 */
#include "Player.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "Steering.h"

namespace petlyashka {

namespace {

constexpr int kColumns = kHeadFieldRight / kCell + 1;
constexpr int kRows = kHeadFieldBottom / kCell + 1;
constexpr std::size_t kCells = std::size_t{kColumns} * kRows;

// A turn, the heading under which Steer refuses it, and the head's move in one tick.
struct Step {
  std::int32_t opposite;
  std::uint16_t key;
  std::int32_t dLeft;
  std::int32_t dTop;
};

constexpr std::array kSteps{
    Step{Heading::Right, kKeyLeft, -kCell, 0},
    Step{Heading::Left, kKeyRight, kCell, 0},
    Step{Heading::Down, kKeyUp, 0, -kCell},
    Step{Heading::Up, kKeyDown, 0, kCell},
};

// Searches from the top because a Start in mid-game shows item 1 beside the item due: with 1 and 5
// shown, it returns 5.
const Piece* CurrentFood(const Board& board) {
  for (int i = kFoodCount; i >= 1; --i) {
    if (board.Shape(Food(i)).Visible) {
      return &board.Shape(Food(i));
    }
  }
  return nullptr;
}

}  // namespace

// The dice are kept by pointer and must outlive the player. Marks are raised before use, so the
// zeros here mean unmarked.
Player::Player(Dice& dice) : dice_(&dice), body_(kCells), seen_(kCells) {}

void Player::PressAtRandom(Board& board) {
  switch (dice_->Roll(4)) {
    case 0:
      // Two arrows before one tick can reverse the worm: heading left, Up then Right both pass the
      // guard.
      Steer(board, kSteps[dice_->Roll(kSteps.size())].key);
      Steer(board, kSteps[dice_->Roll(kSteps.size())].key);
      break;
    case 1:
      Steer(board, static_cast<std::uint16_t>(dice_->Roll(0x10000)));
      break;
    default:
      Steer(board, kSteps[dice_->Roll(kSteps.size())].key);
      break;
  }
}

// The cell's index in the head field, or -1 off it (hidden segments may still
// hold positions of the window's design).
int Player::CellOf(const Piece& piece) {
  if (piece.Left % kCell != 0 || piece.Top % kCell != 0 || piece.Left < 0 ||
      piece.Left > kHeadFieldRight || piece.Top < 0 || piece.Top > kHeadFieldBottom) {
    return -1;
  }
  // Cells are numbered row by row, 69 to a row: 350, 250 is 35 + 69 * 25 = 1760.
  return piece.Left / kCell + kColumns * (piece.Top / kCell);
}

// Free cells reachable from `from`, counted up to `enough`.
int Player::Room(const Piece& from, int enough) {
  // A new mark empties seen_ without clearing it. The start cell must lie in the field, since its
  // index is used unchecked; HeadForFood rules out the others first.
  ++seenMark_;
  pending_.assign(1, CellOf(from));
  seen_[static_cast<std::size_t>(pending_[0])] = seenMark_;
  int count = 0;
  while (!pending_.empty() && count < enough) {
    const int cell = pending_.back();
    pending_.pop_back();
    ++count;
    const int column = cell % kColumns;
    // Without the column tests, a step sideways from a border would land at the far end of the
    // next row.
    const std::array<int, 4> neighbours{column > 0 ? cell - 1 : -1,
                                        column < kColumns - 1 ? cell + 1 : -1,
                                        cell >= kColumns ? cell - kColumns : -1,
                                        cell < kColumns * (kRows - 1) ? cell + kColumns : -1};
    for (const int next : neighbours) {
      if (next >= 0 && body_[static_cast<std::size_t>(next)] != bodyMark_ &&
          seen_[static_cast<std::size_t>(next)] != seenMark_) {
        seen_[static_cast<std::size_t>(next)] = seenMark_;
        pending_.push_back(next);
      }
    }
  }
  return count;
}

void Player::HeadForFood(Board& board) {
  const Piece* food = CurrentFood(board);
  if (food == nullptr) {
    return;
  }
  // Counts on the shown segments following the head without a gap.
  int lastShown = kHead;
  while (lastShown < kLastSegment && board.Shape(lastShown + 1).Visible) {
    ++lastShown;
  }
  // Where the body will stand after the next shift: on the head's cell and
  // those of every shown segment but the last.
  ++bodyMark_;
  for (int k = kHead; k < lastShown; ++k) {
    if (const int cell = CellOf(board.Shape(k)); cell >= 0) {
      body_[static_cast<std::size_t>(cell)] = bodyMark_;
    }
  }

  const Piece& head = board.Shape(kHead);
  // The worm's own length and two cells more: with segments up to 5 shown, a turn needs 7 free
  // cells, its first one included.
  const int enough = lastShown + 2;
  const Step* best = nullptr;
  std::pair<bool, std::int32_t> bestRank;
  // Ties go to the turn tried first, so a random starting point keeps one direction from being
  // favoured.
  const std::uint32_t first = dice_->Roll(kSteps.size());
  for (std::size_t i = 0; i < kSteps.size(); ++i) {
    const Step& step = kSteps[(first + i) % kSteps.size()];
    const Piece next{head.Left + step.dLeft, head.Top + step.dTop, true};
    const int cell = CellOf(next);
    if (step.opposite == board.Direction || cell < 0 ||
        body_[static_cast<std::size_t>(cell)] == bodyMark_) {
      continue;  // refused by the guard, a border stop, or a bite
    }
    // Roomy turns first, nearest the food; failing those, the roomiest.
    const int room = Room(next, enough);
    const bool cramped = room < enough;
    // False sorts before true, so a roomy turn beats any cramped one. Among cramped turns, rooms
    // of 3 and 5 rank as -3 and -5, and the 5 wins.
    const std::pair rank{
        cramped,
        cramped ? -room : std::abs(next.Left - food->Left) + std::abs(next.Top - food->Top)};
    if (best == nullptr || rank < bestRank) {
      best = &step;
      bestRank = rank;
    }
  }
  // With every turn ruled out no key is pressed, and the worm keeps its heading.
  if (best != nullptr) {
    Steer(board, best->key);
  }
}

}  // namespace petlyashka
