#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

#include "Application.h"
#include "BoardInvariants.h"
#include "FoodLayouts.h"
#include "OpenBoxes.h"
#include "Player.h"
#include "ShowActive.h"
#include "Tick.h"
#include "Timer.h"
#include "Unit1.h"
#include "WindowInput.h"

// 20,000 random events on the real window at the fastest level: arrow keys
// with every modifier, other key codes, Alt with digits, Start, the speed
// levels and the inert items, clicks in the field, and all of these while a
// win box is open, with ticks running inside it. After every tick the board
// must keep the rules' invariants; while a box is open no input may reach
// the game; at the end "Выход" must end the program with exit code 0 and no
// box left open.
//
// The monkey is helped so that whole games are played and won: after each
// Start it gathers the food near the worm, it steers away from losses, often
// towards the food, and it closes each win box before the worm, which cannot
// be steered meanwhile, runs into trouble. Its seed is printed; MONKEY_SEED
// replays a run.

namespace petlyashka::monkey {
namespace {

constexpr int kEvents = 20'000;
constexpr int kLevelFive = 10;  // its interval, in milliseconds
constexpr std::chrono::seconds kStallLimit(5);
constexpr std::uint64_t kDefaultSeed = 5;
constexpr int kLookAhead = 3;  // ticks: enough to see most dead ends a step before them

std::uint64_t Seed() {
  if (const char* given = std::getenv("MONKEY_SEED")) {
    return std::strtoull(given, nullptr, 10);
  }
  // A fixed default keeps CI reproducible: the player is good, not perfect,
  // and a fresh seed on every run would now and then lose a long worm in a
  // dead end. MONKEY_SEED explores other runs.
  return kDefaultSeed;
}

bool SameGame(const Board& a, const Board& b) {
  return a.shapes == b.shapes && a.Direction == b.Direction && a.score == b.score;
}

class Monkey final : public QObject {
 public:
  Monkey(TForm1& form, std::uint64_t seed) : form_(form), seed_(seed), random_(seed) {
    form.Timer1->installEventFilter(this);
    connect(form.N1, &QAction::triggered, this, [this] { AfterStart(); });
    connect(&watchdog_, &QTimer::timeout, this, [this] { CheckProgress(); });
    watchdog_.start(kStallLimit);
  }

  void Begin() {
    ChooseLevel(5);
    ClickStart();
    if (form_.Timer1->Interval() != kLevelFive || !form_.Timer1->Enabled()) {
      Fail("level 5 and Start by mouse did not start a game");
    }
  }

  // What main() returns once the event loop has ended.
  [[nodiscard]] int Verdict(int exitCode) const {
    if (!testing::VisibleBoxes().isEmpty()) {
      Fail("a message box is still open at the end");
    }
    if (winBoxes_ == 0 || nestedTicks_ == 0) {
      Fail("no win box with ticks inside it: the run did not get that far");
    }
    if (!leaving_ || exitCode != 0) {
      Fail("the program ended otherwise than by \"Выход\", with code " + std::to_string(exitCode));
    }
    std::cout << "monkey: " << events_ << " events, " << ticks_ << " ticks, " << starts_
              << " Starts, " << winBoxes_ << " win boxes, " << nestedTicks_
              << " ticks inside them; seed " << seed_ << std::endl;
    return 0;
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Timer) {
      ++ticks_;
      // Posted now, so delivered once the tick has run, or inside the box it opens.
      QMetaObject::invokeMethod(
          this, [this] { AfterTick(); }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  [[noreturn]] void Fail(const std::string& what) const {
    std::cout << "monkey: FAILED after event " << events_ << ", tick " << ticks_
              << " (MONKEY_SEED=" << seed_ << "): " << what << std::endl;
    std::_Exit(1);
  }

  void CheckProgress() {
    if (ticks_ == ticksAtLastCheck_ && !leaving_) {
      const QMessageBox* box = testing::OpenBox();
      Fail(box != nullptr ? "the game stopped with the box \"" + box->text().toStdString() + "\""
                          : std::string("no tick for a while"));
    }
    ticksAtLastCheck_ = ticks_;
  }

  void AfterTick() {
    if (auto fault = invariants_.AfterTick(form_.board())) {
      Fail("invariant broken: " + *fault);
    }
    if (leaving_) {
      return;
    }
    if (QMessageBox* box = testing::OpenBox()) {
      PlayWhileBoxOpen(*box);
    } else if (events_ >= kEvents) {
      Leave();
      return;
    } else {
      PlayBatch();
    }
    if (QApplication::activeModalWidget() == nullptr) {
      KeepLevelFive();
      SteerClear();
    }
  }

  void PlayBatch() {
    for (int n = Roll(12); n > 0 && events_ < kEvents; --n) {
      RandomEvent();
    }
  }

  // Nothing that reaches the main window may change the game while a box is
  // open; the box itself is closed after a few ticks, or by a key that hits it.
  void PlayWhileBoxOpen(QMessageBox& box) {
    if (box.text() != QString::fromUtf8(kWinMessage.data(), kWinMessage.size())) {
      Fail("the monkey lost the game: \"" + box.text().toStdString() + "\"");
    }
    if (&box != box_) {
      box_ = &box;
      ++winBoxes_;
      ticksInBox_ = 0;
      const int safe = TicksBeforeLoss(form_.board(), 12);
      boxTicks_ = safe >= 3 ? 1 + Roll(std::min(8, safe - 2)) : 0;
    }
    nestedTicks_ += ticksInBox_ > 0 ? 1 : 0;
    if (ticksInBox_++ >= boxTicks_) {
      CloseBox(box);
      return;
    }
    const Board before = form_.board();
    const int interval = form_.Timer1->Interval();
    for (int n = Roll(6); n > 0 && box.isVisible(); --n) {
      RandomEvent();
      if (box.isVisible() &&
          (!SameGame(before, form_.board()) || form_.Timer1->Interval() != interval)) {
        Fail("input reached the game while a message box was open");
      }
    }
  }

  void CloseBox(QMessageBox& box) {
    QWindow* window = box.windowHandle();
    if (window == nullptr) {
      Fail("the message box has no window");
    }
    constexpr std::array kCloseKeys{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space};
    QPushButton* ok = box.defaultButton();
    if (Roll(5) == 0 && ok != nullptr) {
      Click(*window, ok->mapTo(&box, ok->rect().center()));
    } else {
      PressKey(*window, kCloseKeys.at(static_cast<std::size_t>(Roll(kCloseKeys.size()))));
    }
    ++events_;
    if (box.isVisible()) {
      Fail("the win box did not close on OK");
    }
  }

  Qt::KeyboardModifiers RandomModifiers() {
    constexpr std::array kFlags{Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier,
                                Qt::MetaModifier, Qt::KeypadModifier};
    Qt::KeyboardModifiers modifiers;
    for (const auto flag : kFlags) {
      if (Roll(4) == 0) {
        modifiers |= flag;
      }
    }
    return modifiers;
  }

  // Where a keyboard's keys go: to an open menu, which grabs them, else to
  // an open box, else to the window with the focus (never a hidden one).
  QWindow& KeyboardWindow() {
    for (QWidget* grabbing :
         {QApplication::activePopupWidget(), QApplication::activeModalWidget()}) {
      if (grabbing != nullptr && grabbing->windowHandle() != nullptr) {
        return *grabbing->windowHandle();
      }
    }
    QWindow* focus = QGuiApplication::focusWindow();
    return focus != nullptr && focus->isVisible() ? *focus : *form_.windowHandle();
  }

  void Key(int key, Qt::KeyboardModifiers modifiers) {
    // A menu item chosen from the keyboard: not "Выход", which would end the
    // run early, nor a Start that would trap the worm in its old body.
    const bool chooses = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    const QAction* highlighted = form_.MainMenu1->activeAction();
    if (chooses && (highlighted == form_.N4 ||
                    (highlighted == form_.N1 && !player_.SafeToStart(form_.board())))) {
      key = Qt::Key_Escape;
    }
    PressKey(KeyboardWindow(), key, modifiers);
  }

  void RandomEvent() {
    ++events_;
    constexpr std::array kArrows{Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down};
    // Keys outside 0..0xFFFF that a keyboard has, the menu keys among them.
    constexpr std::array kSpecial{
        Qt::Key_Escape, Qt::Key_Tab,    Qt::Key_Backtab,  Qt::Key_Backspace, Qt::Key_Return,
        Qt::Key_Enter,  Qt::Key_Insert, Qt::Key_Delete,   Qt::Key_Pause,     Qt::Key_Home,
        Qt::Key_End,    Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Shift,     Qt::Key_Control,
        Qt::Key_Alt,    Qt::Key_Meta,   Qt::Key_CapsLock, Qt::Key_NumLock,   Qt::Key_F1,
        Qt::Key_F4,     Qt::Key_F10,    Qt::Key_F12,      Qt::Key_Menu,      Qt::Key_Close,
        Qt::Key_Back,   Qt::Key_Forward};
    const int kind = Roll(100);
    if (kind < 40) {
      Key(kArrows.at(static_cast<std::size_t>(Roll(kArrows.size()))), RandomModifiers());
    } else if (kind < 62) {
      Key(Roll(0x10000), Roll(2) == 0 ? Qt::NoModifier : RandomModifiers());
    } else if (kind < 72) {
      Key(kSpecial.at(static_cast<std::size_t>(Roll(kSpecial.size()))), RandomModifiers());
    } else if (kind < 80) {
      Key(Qt::Key_0 + Roll(10), Qt::AltModifier);
    } else if (kind < 83) {
      // Start only now and then, or no game would last until it is won.
      if (Roll(60) == 0 && player_.SafeToStart(form_.board())) {
        ClickStart();
      }
    } else if (kind < 88) {
      ChooseLevel(1 + Roll(5));
    } else if (kind < 92) {
      ClickMenuBarItem(*form_.MainMenu1, Roll(2) == 0 ? form_.N3 : form_.N01);
    } else if (kind < 96) {
      ClickMenuBarItem(*form_.MainMenu1, form_.N2->menuAction());
    } else {
      QWidget* field = form_.centralWidget();
      Click(*form_.windowHandle(),
            field->mapTo(&form_, QPoint(Roll(field->width()), Roll(field->height()))));
    }
  }

  void ChooseLevel(int level) {
    ClickMenuBarItem(*form_.MainMenu1, form_.N2->menuAction());
    ClickMenuItem(*form_.N2, form_.LevelItem(level));
  }

  void ClickStart() const { ClickMenuBarItem(*form_.MainMenu1, form_.N1); }

  // However it was chosen, by mouse or from the keyboard, a Start is
  // followed by gathering the food near the worm, and the invariants start
  // afresh. The window's own handler has run by now: it was connected first.
  void AfterStart() {
    ++starts_;
    Board& board = form_.board();
    GatherFood(board, player_, random_);
    form_.FollowBoard();
    if (auto fault = invariants_.NewGame(board)) {
      Fail("after Start: " + *fault);
    }
  }

  // The level stays at 5 for the most part: each batch ends back on it.
  void KeepLevelFive() {
    for (int attempt = 0; attempt < 3 && form_.Timer1->Interval() != kLevelFive; ++attempt) {
      ChooseLevel(5);
    }
    if (form_.Timer1->Interval() != kLevelFive) {
      Fail("level 5 could not be chosen by mouse");
    }
  }

  void SteerClear() {
    for (const std::uint16_t key : player_.Keys(form_.board(), winBoxes_ == 0 || Roll(10) < 9)) {
      std::uint16_t code = key;
      form_.FormKeyDown(&form_, code, Qt::NoModifier);
    }
  }

  // Out of any open menu, then "Выход" by mouse.
  void Leave() {
    for (int attempt = 0; attempt < 3 && QApplication::activePopupWidget() != nullptr; ++attempt) {
      PressKey(KeyboardWindow(), Qt::Key_Escape);
    }
    leaving_ = true;
    ClickMenuBarItem(*form_.MainMenu1, form_.N4);
    if (!Ending()) {
      Fail("\"Выход\" did not end the program");
    }
  }

  TForm1& form_;
  const std::uint64_t seed_;
  std::mt19937_64 random_;
  const Player player_{kLookAhead};
  BoardInvariants invariants_;
  QTimer watchdog_;
  int ticksAtLastCheck_ = 0;
  int events_ = 0;
  int ticks_ = 0;
  int starts_ = 0;
  int winBoxes_ = 0;
  int nestedTicks_ = 0;  // ticks run inside a win box
  QPointer<QMessageBox> box_;
  int ticksInBox_ = 0;
  int boxTicks_ = 0;  // how long the current box stays open, in ticks
  bool leaving_ = false;
};

}  // namespace
}  // namespace petlyashka::monkey

int main(int argc, char* argv[]) {
  using namespace petlyashka;
  QApplication app(argc, argv);
  const std::uint64_t seed = monkey::Seed();
  std::cout << "monkey: seed " << seed << std::endl;
  TForm1 form;
  if (!testing::ShowActive(form)) {
    std::cout << "monkey: the window did not become active" << std::endl;
    return 1;
  }
  monkey::Monkey player(form, seed);
  player.Begin();
  return player.Verdict(QApplication::exec());
}
