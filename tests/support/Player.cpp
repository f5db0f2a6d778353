#include "Player.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>

#include "GameHost.h"
#include "NewGame.h"
#include "RandomSource.h"
#include "Steering.h"
#include "Tick.h"

namespace petlyashka {

namespace {

constexpr int kColumns = kHeadFieldRight / kCell + 1;
constexpr int kRows = kHeadFieldBottom / kCell + 1;
constexpr std::size_t kCells = std::size_t{kColumns} * kRows;

// Only a loss matters to the simulation; a win message is no harm.
class LossHost final : public GameHost {
 public:
  void SwitchTimerOn() override {}
  void SwitchTimerOff() override { lost = true; }
  void ShowMessage(const std::string& /*text*/) override {}
  void CloseMainWindow() override {}

  bool lost = false;
};

struct Arrow {
  std::int32_t direction;
  std::uint16_t key;
  std::int32_t opposite;
  std::uint16_t aside;  // a key that turns it a quarter, first of two to turn it round
};

constexpr std::array kArrows{
    Arrow{Heading::Left, kKeyLeft, Heading::Right, kKeyUp},
    Arrow{Heading::Right, kKeyRight, Heading::Left, kKeyUp},
    Arrow{Heading::Up, kKeyUp, Heading::Down, kKeyLeft},
    Arrow{Heading::Down, kKeyDown, Heading::Up, kKeyLeft},
};

// One tick on a copy. A head left standing still (on a border) is as good as
// lost: the next tick loses whatever is pressed.
std::optional<Board> Survive(Board board) {
  LossHost host;
  Tick(board, host);
  if (host.lost || SameCell(board.Shape(kHead), board.Shape(kFirstSegment))) {
    return std::nullopt;
  }
  return board;
}

bool OnField(std::int32_t left, std::int32_t top) {
  return left >= 0 && left <= kHeadFieldRight && top >= 0 && top <= kHeadFieldBottom &&
         left % kCell == 0 && top % kCell == 0;
}

// How the head stands after a move: how many free cells it can still reach,
// whether they would hold the whole worm with some over, and whether its
// tail is among them, so that it can follow the tail out of a tight spot.
struct Outlook {
  int tier;  // 2: room and the tail in reach; 1: room; 0: neither
  int room;

  friend bool operator<(const Outlook& a, const Outlook& b) {
    return std::pair{a.tier, a.room} < std::pair{b.tier, b.room};
  }
};

Outlook Look(const Board& board) {
  std::array<bool, kCells> blocked{};
  const auto at = [](const Piece& piece) {
    const int cell = piece.Top / kCell * kColumns + piece.Left / kCell;
    return static_cast<std::size_t>(cell);
  };
  std::optional<std::size_t> tail;
  int shown = 0;
  for (int k = kFirstSegment; k <= kLastSegment; ++k) {
    const Piece& segment = board.Shape(k);
    if (segment.Visible && OnField(segment.Left, segment.Top)) {
      blocked[at(segment)] = true;
      tail = at(segment);
      ++shown;
    }
  }
  if (tail) {
    blocked[*tail] = false;  // it moves on in the next tick
  }
  // Breadth first, so that it can stop as soon as the answer is known. The
  // queue never holds a cell twice, so one of the field's size is enough.
  const int enough = shown + 10;
  std::array<std::size_t, kCells> reached;  // NOLINT(cppcoreguidelines-pro-type-member-init)
  std::size_t count = 0;
  reached[count++] = at(board.Shape(kHead));
  blocked[reached[0]] = true;
  bool tailInReach = !tail;
  for (std::size_t next = 0; next < count; ++next) {
    const std::size_t cell = reached[next];
    tailInReach = tailInReach || cell == tail;
    if (tailInReach && static_cast<int>(count) >= enough) {
      break;
    }
    const auto column = static_cast<int>(cell) % kColumns;
    const auto row = static_cast<int>(cell) / kColumns;
    const std::array<std::array<int, 2>, 4> around{
        {{column - 1, row}, {column + 1, row}, {column, row - 1}, {column, row + 1}}};
    for (const auto& [c, r] : around) {
      if (c >= 0 && c < kColumns && r >= 0 && r < kRows) {
        const int neighbour = r * kColumns + c;
        const auto index = static_cast<std::size_t>(neighbour);
        if (!blocked[index]) {
          blocked[index] = true;
          reached[count++] = index;
        }
      }
    }
  }
  const auto room = static_cast<int>(count);
  const bool roomy = room >= enough;
  return {roomy ? (tailInReach ? 2 : 1) : 0, room};
}

// The lowest-numbered food item shown: the one the rules will let it eat.
std::optional<Piece> DueFood(const Board& board) {
  for (int i = 1; i <= kFoodCount; ++i) {
    if (board.Shape(Food(i)).Visible) {
      return board.Shape(Food(i));
    }
  }
  return std::nullopt;
}

int Distance(const Piece& a, const Piece& b) {
  return std::abs(a.Left - b.Left) + std::abs(a.Top - b.Top);
}

std::vector<std::uint16_t> KeysFor(const Arrow& arrow, std::int32_t direction) {
  if (direction == arrow.direction) {
    return {};
  }
  if (direction == arrow.opposite) {
    return {arrow.aside, arrow.key};
  }
  return {arrow.key};
}

struct Way {
  const Arrow* arrow;
  Outlook outlook;  // the best that the next few ticks can keep
};

Board Going(const Board& board, std::int32_t direction) {
  Board trial = board;
  trial.Direction = direction;
  return trial;
}

// The best outlook that the next `depth` ticks can reach, or none.
std::optional<Outlook> Prospect(const Board& board, int depth) {
  if (depth == 0) {
    return Look(board);
  }
  std::optional<Outlook> best;
  for (const Arrow& arrow : kArrows) {
    if (const auto after = Survive(Going(board, arrow.direction))) {
      const auto outlook = Prospect(*after, depth - 1);
      if (outlook && (!best || *best < *outlook)) {
        best = outlook;
      }
    }
  }
  return best;
}

// The best way on for the next tick, looking that many ticks ahead, or none
// when every way loses.
std::optional<Way> BestWay(const Board& board, bool greedy, int lookAhead) {
  struct Option {
    Way way;
    int distance;
  };
  std::vector<Option> options;
  const std::optional<Piece> food = DueFood(board);
  for (const Arrow& arrow : kArrows) {
    if (const auto after = Survive(Going(board, arrow.direction))) {
      if (const auto outlook = Prospect(*after, lookAhead - 1)) {
        options.push_back({{&arrow, *outlook}, food ? Distance(after->Shape(kHead), *food) : 0});
      }
    }
  }
  // The best tier first; within a roomy tier, greedy takes the nearest to
  // the food; either way, rather straight on than a turn. Without room, the
  // most there is.
  const auto rank = [&](const Option& option) {
    const Outlook& outlook = option.way.outlook;
    const int turns = option.way.arrow->direction == board.Direction ? 0 : 1;
    return outlook.tier > 0 ? std::tuple{-outlook.tier, greedy ? option.distance : 0, turns}
                            : std::tuple{0, -outlook.room, turns};
  };
  const Option* best = nullptr;
  for (const Option& option : options) {
    if (best == nullptr || rank(option) < rank(*best)) {
      best = &option;
    }
  }
  if (best == nullptr) {
    return std::nullopt;
  }
  return best->way;
}

}  // namespace

std::vector<std::uint16_t> Player::Keys(const Board& board, bool greedy) const {
  const auto way = BestWay(board, greedy, lookAhead_);
  if (!way) {
    return {};  // trapped: whatever comes, comes
  }
  return KeysFor(*way->arrow, board.Direction);
}

bool Player::SafeToStart(const Board& board) const {
  Board started = board;
  LossHost host;
  MersenneRandom random;
  NewGame(started, host, random, 0);
  const auto way = BestWay(started, false, lookAhead_);
  return way && way->outlook.tier > 0;
}

bool Player::Survives(const Board& board, int ticks) const {
  Board trial = board;
  for (int t = 0; t < ticks; ++t) {
    for (const std::uint16_t key : Keys(trial, true)) {
      Steer(trial, key);
    }
    auto after = Survive(trial);
    if (!after) {
      return false;
    }
    trial = *after;
  }
  return true;
}

int TicksBeforeLoss(const Board& board, int horizon) {
  Board trial = board;
  for (int t = 0; t < horizon; ++t) {
    auto after = Survive(trial);
    if (!after) {
      return t;
    }
    trial = *after;
  }
  return horizon;
}

}  // namespace petlyashka
