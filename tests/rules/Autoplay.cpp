#include "Autoplay.h"

#include <algorithm>
#include <array>

#include "Board.h"
#include "BoardInvariants.h"
#include "Dice.h"
#include "GameHost.h"
#include "NewGame.h"
#include "Player.h"
#include "RandomSource.h"
#include "Steering.h"
#include "Tick.h"

namespace petlyashka {

namespace {

constexpr std::uint32_t kMillisecondsPerDay = 86'400'000;
constexpr int kLookAhead = 1;                  // ticks: a million of them must stay quick to play
constexpr std::int64_t kGameTickCap = 50'000;  // a game that neither wins nor loses is left
constexpr int kMaxMessageDepth = 2;

// A window as the rules see it: the timer keeps ticking inside an open box,
// a box opened once closing is asked for comes down at once. Every tick is
// checked; some ticks inside a box are only checked with the tick around them.
class SoakHost final : public GameHost {
 public:
  SoakHost(Board& board, Dice& dice, PlayReport& report, std::uint32_t seed)
      : board_(&board), dice_(&dice), report_(&report), seed_(seed) {}

  void SwitchTimerOn() override { timerOn_ = true; }
  void SwitchTimerOff() override { timerOn_ = false; }
  void ShowMessage(const std::string& text) override {
    if (text == kWinMessage) {
      ++report_->wins;
      won_ = true;
    } else if (text != std::string(kLoseMessage) + board_->score || timerOn_) {
      Report("the message \"" + text + "\" came with caption \"" + board_->score + "\"" +
             (timerOn_ ? " and the timer on" : ""));
    }
    if (!timerOn_ || closed_ || depth_ == kMaxMessageDepth || dice_->OneIn(2)) {
      return;
    }
    ++depth_;
    for (std::uint32_t n = 1 + dice_->Roll(3); n > 0 && timerOn_ && !closed_; --n) {
      ++report_->ticksInsideMessages;
      RunTick(!dice_->OneIn(3));
    }
    --depth_;
  }
  void CloseMainWindow() override {
    if (timerOn_) {
      Report("the window was closed with the timer on");
    }
    closed_ = true;
  }

  void Start(std::uint32_t seed) {
    NewGame(*board_, *this, random_, seed);
    if (!timerOn_) {
      Report("Start left the timer off");
    }
    Report(checker_.NewGame(*board_));
  }

  void RunTick(bool check = true) {
    ++report_->ticks;
    const bool stopped = StoppedAtBorder(*board_);
    Tick(*board_, *this);
    if (check) {
      Report(checker_.AfterTick(*board_));
      Report(Outcome(stopped));
    }
  }

  [[nodiscard]] bool Closed() const { return closed_; }
  [[nodiscard]] bool Won() const { return won_; }

 private:
  static bool StoppedAtBorder(const Board& board) {
    const Piece& behind = board.Shape(kFirstSegment);
    return SameCell(board.Shape(kHead), behind) &&
           (behind.Left == 0 || behind.Left == kHeadFieldRight || behind.Top == 0 ||
            behind.Top == kHeadFieldBottom);
  }

  // What every tick must end with: nothing left to eat under the head, and a
  // lost game if the head was stopped at a border or lies on the body.
  [[nodiscard]] std::optional<std::string> Outcome(bool stopped) const {
    const Piece& head = board_->Shape(kHead);
    for (int i = 1; i < kFoodCount; ++i) {
      if (board_->Shape(Food(i)).Visible && SameCell(board_->Shape(Food(i)), head)) {
        return "food item " + std::to_string(i) + " lies uneaten under the head";
      }
    }
    if (closed_) {
      return std::nullopt;
    }
    if (stopped) {
      return "the head was stopped at a border and the game goes on";
    }
    for (int k = kFirstSegment; k <= kLastSegment; ++k) {
      if (board_->Shape(k).Visible && SameCell(board_->Shape(k), head)) {
        return "the head lies on Shape" + std::to_string(k) + " and the game goes on";
      }
    }
    return std::nullopt;
  }

  void Report(const std::optional<std::string>& fault) {
    if (fault && !report_->fault) {
      report_->fault = "seed " + std::to_string(seed_) + ", tick " +
                       std::to_string(report_->ticks) + ": " + *fault;
    }
  }

  Board* board_;
  Dice* dice_;
  PlayReport* report_;
  std::uint32_t seed_;
  MersenneRandom random_;
  BoardInvariants checker_;
  bool timerOn_ = false;
  bool closed_ = false;
  bool won_ = false;
  int depth_ = 0;
};

constexpr std::array kArrows{kKeyLeft, kKeyRight, kKeyUp, kKeyDown};

// One or two arrows, or any other key code, chosen blindly.
void PressAtRandom(Board& board, Dice& dice) {
  switch (dice.Roll(4)) {
    case 0:
      Steer(board, kArrows.at(dice.Roll(kArrows.size())));
      Steer(board, kArrows.at(dice.Roll(kArrows.size())));
      break;
    case 1:
      Steer(board, static_cast<std::uint16_t>(dice.Roll(0x10000)));
      break;
    default:
      Steer(board, kArrows.at(dice.Roll(kArrows.size())));
      break;
  }
}

void HeadForFood(Board& board, const Player& player) {
  for (const std::uint16_t key : player.Keys(board, true)) {
    Steer(board, key);
  }
}

void PlayGame(const PlayOptions& options, Dice& dice, const Player& player, PlayReport& report) {
  Board board;
  SoakHost host(board, dice, report, options.seed);
  ++report.games;
  PointLeft(board);
  if (dice.OneIn(4)) {
    PressAtRandom(board, dice);
  }
  host.Start(dice.Roll(kMillisecondsPerDay));
  const std::int64_t end = std::min(report.ticks + kGameTickCap, options.ticks);
  while (!host.Closed() && report.ticks < end && !report.fault) {
    if (dice.Roll(100) < static_cast<std::uint32_t>(options.greedPercent)) {
      HeadForFood(board, player);
    } else if (dice.OneIn(2)) {
      PressAtRandom(board, dice);
    }
    if (dice.OneIn(static_cast<std::uint32_t>(options.startOdds))) {
      ++report.midGameStarts;
      host.Start(dice.Roll(kMillisecondsPerDay));
    }
    host.RunTick();
  }
  report.losses += host.Closed() ? 1 : 0;
  report.gamesWon += host.Won() ? 1 : 0;
}

}  // namespace

PlayReport Play(const PlayOptions& options) {
  PlayReport report;
  Dice dice(options.seed);
  const Player player(kLookAhead);
  while (report.ticks < options.ticks && !report.fault) {
    PlayGame(options, dice, player, report);
  }
  return report;
}

}  // namespace petlyashka
