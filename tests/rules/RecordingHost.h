#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Board.h"
#include "GameHost.h"
#include "Tick.h"

namespace petlyashka {

// A window that writes down what the rules ask of it. Like the real one it
// keeps ticking inside a message box while its timer is on, up to a budget of
// ticks the test grants, and takes a box down at once once closing has been
// asked for.
class RecordingHost final : public GameHost {
 public:
  explicit RecordingHost(Board& board) : board_(&board) {}

  void SwitchTimerOn() override {
    calls.emplace_back("timer on");
    timerOn = true;
  }
  void SwitchTimerOff() override {
    calls.emplace_back("timer off");
    timerOn = false;
  }
  void ShowMessage(const std::string& text) override {
    calls.push_back("message " + text);
    if (whileMessageOpen) {
      whileMessageOpen();
    }
    while (ticksInsideMessages > 0 && timerOn && !closeRequested) {
      --ticksInsideMessages;
      calls.emplace_back("tick");
      Tick(*board_, *this);
    }
  }
  void CloseMainWindow() override {
    calls.emplace_back("close");
    closeRequested = true;
  }

  std::vector<std::string> calls;
  bool timerOn = false;
  bool closeRequested = false;
  int ticksInsideMessages = 0;
  std::function<void()> whileMessageOpen;  // runs first in every box

 private:
  Board* board_;
};

}  // namespace petlyashka
