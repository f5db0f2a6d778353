/*
 * Compares each board it is given with what it remembers from the call before, and words the first
 * mismatch as a sentence. NewGame records the board as the baseline and picks the strict or the
 * weaker eating check; AfterTick then checks head, food, trail and eating in that order, stopping
 * at the first fault. Once a game has started, the new state is stored even when a check fails, so
 * the next call measures from the latest board.
 */
#include "BoardInvariants.h"

#include <algorithm>
#include <cstdlib>

namespace petlyashka {

namespace {

constexpr std::int32_t kStartLeft = 350;
constexpr std::int32_t kStartTop = 250;
constexpr int kStartRowEnd = 10;

std::string Name(int n) {
  return "Shape" + std::to_string(n);
}

std::string At(const Piece& piece) {
  return "(" + std::to_string(piece.Left) + ", " + std::to_string(piece.Top) + ")";
}

bool OnGrid(const Piece& piece, std::int32_t right, std::int32_t bottom) {
  // A negative multiple of kCell also leaves no remainder, so the lower bounds are needed as well.
  // The upper bounds are inclusive: they are the corner of the last cell.
  return piece.Left % kCell == 0 && piece.Top % kCell == 0 && piece.Left >= 0 &&
         piece.Left <= right && piece.Top >= 0 && piece.Top <= bottom;
}

bool InHeadField(const Piece& piece) {
  return OnGrid(piece, kHeadFieldRight, kHeadFieldBottom);
}

bool OnBorder(const Piece& piece) {
  return piece.Left == 0 || piece.Left == kHeadFieldRight || piece.Top == 0 ||
         piece.Top == kHeadFieldBottom;
}

// One tick's move of the head: a cell in one axis, or none when it was stopped
// at a border.
bool IsStep(const Piece& from, const Piece& to) {
  const std::int32_t dLeft = std::abs(to.Left - from.Left);
  const std::int32_t dTop = std::abs(to.Top - from.Top);
  if (dLeft == 0 && dTop == 0) {
    return OnBorder(from);
  }
  // Exactly one axis may change, so a diagonal move or a jump of two cells fails.
  return (dLeft == kCell && dTop == 0) || (dLeft == 0 && dTop == kCell);
}

// The caption as the number of items eaten: "0".."99", no leading zero.
std::optional<int> ParseCaption(const std::string& caption) {
  // The length limit also keeps the sum below small: "42" gives 4, then 4 * 10 + 2.
  if (caption.empty() || caption.size() > 2 || (caption.size() == 2 && caption[0] == '0')) {
    return std::nullopt;
  }
  int value = 0;
  for (const char c : caption) {
    if (c < '0' || c > '9') {
      return std::nullopt;
    }
    value = value * 10 + (c - '0');
  }
  return value;
}

std::optional<std::string> CheckFoodField(const Board& board) {
  for (int i = 1; i <= kFoodCount; ++i) {
    const Piece& food = board.Shape(Food(i));
    // Hidden items are checked too, not just the one on show.
    if (!OnGrid(food, kCell * (kFoodColumns - 1), kCell * (kFoodRows - 1))) {
      return Name(Food(i)) + " lies off the food field at " + At(food);
    }
  }
  return std::nullopt;
}

// The strict eating rule: s items eaten show segments 2..s+1 and food item s+1.
std::optional<std::string> CheckEatenCount(const Board& board, int eaten) {
  const std::string context = " with caption \"" + board.score + "\"";
  for (int k = kFirstSegment; k <= kLastSegment; ++k) {
    // With 3 eaten, segments 2 to 4 and food item 4 must show; with 0 eaten, no segment and item
    // 1.
    const bool shown = k <= eaten + 1;
    if (board.Shape(k).Visible != shown) {
      return Name(k) + (shown ? " is hidden" : " is shown") + context;
    }
  }
  for (int i = 1; i <= kFoodCount; ++i) {
    const bool shown = i == eaten + 1;
    if (board.Shape(Food(i)).Visible != shown) {
      return Name(Food(i)) + (shown ? " is hidden" : " is shown") + context;
    }
  }
  return std::nullopt;
}

// Counts the shown segments from Shape2 up to the first hidden one, so a segment shown beyond a
// gap does not count.
int ShownSegmentRun(const Board& board) {
  int run = 0;
  while (run < kLastSegment - 1 && board.Shape(kFirstSegment + run).Visible) {
    ++run;
  }
  return run;
}

}  // namespace

std::optional<std::string> BoardInvariants::NewGame(const Board& board) {
  const bool first = !started_;
  // Copied before caption_ is overwritten below, for the comparison near the end.
  const std::string previousCaption = caption_;
  started_ = true;
  for (int k = kHead; k <= kLastSegment; ++k) {
    // Shapes count from 1 and the chain from 0: the head is chain_[0], Shape2 is chain_[1].
    chain_[static_cast<std::size_t>(k - 1)] = board.Shape(k);
  }
  ticks_ = 0;
  moves_ = 0;
  caption_ = board.score;
  const std::optional<int> eaten = ParseCaption(board.score);
  eaten_ = eaten.value_or(0);
  const int shownBefore = shownSegments_;
  shownSegments_ = ShownSegmentRun(board);
  // CheckEatenCount returns a fault, so an empty result means the board fits. A caption that does
  // not parse also selects the weaker check.
  strictEating_ = eaten && !CheckEatenCount(board, *eaten);

  const Piece& head = board.Shape(kHead);
  if (!head.Visible || head.Left != kStartLeft || head.Top != kStartTop) {
    return "after Start the head should be shown at (350, 250), not at " + At(head);
  }
  for (int k = kFirstSegment; k <= kStartRowEnd; ++k) {
    const Piece& segment = board.Shape(k);
    // The row runs to the right: Shape2 lies one cell from the head, Shape10 nine.
    if (segment.Left != kStartLeft + kCell * (k - 1) || segment.Top != kStartTop) {
      return "after Start " + Name(k) + " is at " + At(segment) + ", off the row behind the head";
    }
  }
  if (!board.Shape(Food(1)).Visible) {
    return "after Start " + Name(Food(1)) + " is hidden";
  }
  if (auto fault = CheckFoodField(board)) {
    return "after Start " + *fault;
  }
  if (first && !strictEating_) {
    return "the first Start left the board in a state no game reaches";
  }
  if (!first && board.score != previousCaption) {
    return "Start changed the caption from \"" + previousCaption + "\" to \"" + board.score + "\"";
  }
  // On the first Start shownBefore is 0, so this cannot fail then.
  if (shownSegments_ < shownBefore) {
    return "Start hid a shown segment";
  }
  return std::nullopt;
}

std::optional<std::string> BoardInvariants::AfterTick(const Board& board) {
  if (!started_) {
    return "a tick ran before any Start";
  }
  Chain now{};
  for (int k = kHead; k <= kLastSegment; ++k) {
    now[static_cast<std::size_t>(k - 1)] = board.Shape(k);
  }
  ++ticks_;
  std::optional<std::string> fault;
  if (!board.Shape(kHead).Visible) {
    fault = "the head is hidden";
  } else if (!InHeadField(board.Shape(kHead))) {
    fault = "the head lies off the head field at " + At(board.Shape(kHead));
  }
  if (!fault) {
    fault = CheckFoodField(board);
  }
  if (!fault) {
    fault = CheckTrail(now);
  }
  if (!fault) {
    fault = strictEating_ ? CheckEating(board) : CheckEatingAfterRestart(board);
  }
  // Stored only now, because the checks above compare the board with the previous chain, caption
  // and counts.
  chain_ = now;
  // After a fault moves_ may lag behind; catching up here keeps one missed move from being
  // reported again at each later tick. It is never lowered, since a lead covers ticks still to be
  // reported.
  moves_ = std::max(moves_, ticks_);
  caption_ = board.score;
  // An unreadable caption leaves the last readable number in place.
  eaten_ = ParseCaption(board.score).value_or(eaten_);
  shownSegments_ = ShownSegmentRun(board);
  return fault;
}

// The chain now must be the chain last seen, pushed back by the n cells the
// head has taken since; n is 0 when a nested tick has already been reported.
std::optional<std::string> BoardInvariants::CheckTrail(const Chain& now) {
  const auto size = static_cast<int>(now.size());
  // Tests whether the body fits a shift by n: for n = 2, now[2] must be the old head and now[3]
  // the old Shape2. The first n entries are new cells, left to the step check below.
  auto matches = [&](int n) {
    for (int k = n; k < size; ++k) {
      if (!SameCell(now[static_cast<std::size_t>(k)], chain_[static_cast<std::size_t>(k - n)])) {
        return false;
      }
    }
    return true;
  };
  int n = 0;
  // The smallest shift that fits is taken, so an unchanged chain gives 0.
  while (n < size && !matches(n)) {
    ++n;
  }
  // No shift fits, so the message names the first segment that breaks a shift of one cell.
  if (n == size) {
    for (int k = 1; k < size; ++k) {
      const Piece& expected = chain_[static_cast<std::size_t>(k - 1)];
      if (!SameCell(now[static_cast<std::size_t>(k)], expected)) {
        return Name(k + 1) + " is at " + At(now[static_cast<std::size_t>(k)]) + ", not at " +
               At(expected) + " where " + Name(k) + " stood before the tick";
      }
    }
    return "the head is at " + At(now[0]) + " but the body did not move";
  }
  // If a tick ran two nested ones before any was reported, the first call finds n = 3 and moves_
  // becomes 3 while ticks_ is 1. The next two calls find n = 0 and still pass, as ticks_ only
  // reaches 3.
  moves_ += n;
  // The box a border stop's loss opens comes before that tick moves anything,
  // so a call from inside it finds the head still on Shape2 at the border.
  const bool insideStopLoss =
      n == 0 && moves_ == ticks_ - 1 && SameCell(now[0], now[1]) && OnBorder(now[0]);
  if (moves_ < ticks_ && !insideStopLoss) {
    return "the body did not move in tick " + std::to_string(ticks_);
  }
  // Newest cell first: now[n-1] came straight after the head's old cell.
  Piece from = chain_[0];
  // For n = 3 this visits now[2], now[1] and now[0], which retraces the head's path from its old
  // cell.
  for (int k = n - 1; k >= 0; --k) {
    const Piece& to = now[static_cast<std::size_t>(k)];
    if (!InHeadField(to)) {
      return "the trail holds a cell off the head field at " + At(to);
    }
    if (!IsStep(from, to)) {
      return "the head went from " + At(from) + " to " + At(to) + " in one tick";
    }
    from = to;
  }
  return std::nullopt;
}

std::optional<std::string> BoardInvariants::CheckEating(const Board& board) const {
  const std::optional<int> eaten = ParseCaption(board.score);
  if (!eaten) {
    return "the caption reads \"" + board.score + "\"";
  }
  if (*eaten < eaten_) {
    return "the caption fell from \"" + caption_ + "\" to \"" + board.score + "\"";
  }
  return CheckEatenCount(board, *eaten);
}

std::optional<std::string> BoardInvariants::CheckEatingAfterRestart(const Board& board) const {
  const std::optional<int> eaten = ParseCaption(board.score);
  if (!eaten) {
    return "the caption reads \"" + board.score + "\"";
  }
  const int run = ShownSegmentRun(board);
  // With a run of 3, Shape2 to Shape4 are shown and Shape5 is hidden, so any shown segment after
  // it means a gap.
  for (int k = kFirstSegment + run; k <= kLastSegment; ++k) {
    if (board.Shape(k).Visible) {
      return Name(k) + " is shown but " + Name(kFirstSegment + run) + " is hidden";
    }
  }
  if (run < shownSegments_) {
    return "a shown segment was hidden";
  }
  // Item 5 belongs to Shape6: with a run of 4, only Shape2 to Shape5 are shown and a caption of
  // "5" fails. A caption below the run is accepted.
  if (*eaten > run) {
    return "the caption reads \"" + board.score + "\" but " + Name(*eaten + 1) + " is hidden";
  }
  for (int i = 1; i <= kFoodCount; ++i) {
    if (board.Shape(Food(i)).Visible) {
      return std::nullopt;
    }
  }
  return "no food item is shown";
}

}  // namespace petlyashka
