#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "Board.h"
#include "GameHost.h"
#include "RandomSource.h"

class QAction;
class QMenu;
class QMenuBar;

namespace petlyashka {

class BoardView;
class Timer;

// The game's one window. It owns the board (the 200 pieces, Direction and the
// score caption), the tick timer and the menu bar, turns every event into a
// call of the rules, and after each handler brings the screen in step with
// the board.
class TForm1 final : public QMainWindow, private GameHost {
  // Ahead of the components: the menu bar is built from the board's score.
  Board board_;
  MersenneRandom random_;

 public:
  TForm1();

  // Where the outer corner of the window's frame lies, in the screen's pixels.
  static constexpr QPoint kOuterTopLeft{192, 166};

  // The components, as the window's design names them, in menu bar order.
  Timer* Timer1;
  QMenuBar* MainMenu1;
  QAction* N1;   // "Старт"
  QAction* N3;   // "Очки"
  QAction* N01;  // the score
  QMenu* N2;     // "Уровень сложности"
  QAction* N11;
  QAction* N21;
  QAction* N31;
  QAction* N41;
  QAction* N51;
  QAction* N4;  // "Выход"

  // The speed levels' items by their number: 1 for N11 up to 5 for N51.
  [[nodiscard]] QAction* LevelItem(int level) const {
    const std::array items{N11, N21, N31, N41, N51};
    return items.at(static_cast<std::size_t>(level - 1));
  }

  // Every handler ignores its sender.
  void FormActivate(QObject* Sender);
  void FormKeyDown(QObject* Sender, std::uint16_t& Key, Qt::KeyboardModifiers Shift);
  void Timer1Timer(QObject* Sender);
  void N1Click(QObject* Sender);
  void N4Click(QObject* Sender);
  void N11Click(QObject* /*Sender*/) { LevelClick(1); }
  void N21Click(QObject* /*Sender*/) { LevelClick(2); }
  void N31Click(QObject* /*Sender*/) { LevelClick(3); }
  void N41Click(QObject* /*Sender*/) { LevelClick(4); }
  void N51Click(QObject* /*Sender*/) { LevelClick(5); }

  [[nodiscard]] Board& board() { return board_; }
  [[nodiscard]] const Board& board() const { return board_; }
  // The score item's caption as the player reads it: the digits, no marker.
  [[nodiscard]] QString ScoreCaption() const;

  // The handlers call this themselves; code that changes the board directly
  // calls it to put the change on screen.
  void FollowBoard();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // The form shows no focus of its own, so a change of focus leaves it as it
  // is: QWidget would repaint it, menu bar and all, each time it is activated.
  void focusInEvent(QFocusEvent* /*event*/) override {}
  void focusOutEvent(QFocusEvent* /*event*/) override {}

 private:
  void SwitchTimerOn() override;
  void SwitchTimerOff() override;
  void ShowMessage(const std::string& text) override;
  void CloseMainWindow() override;

  template <typename Body>
  void Handle(Body&& body);
  void LevelClick(int level);
  QAction* AddLevel(int level, void (TForm1::*click)(QObject*));
  void OpenMenuBar();

  BoardView* ClientArea;
  bool activated_ = false;
};

}  // namespace petlyashka
