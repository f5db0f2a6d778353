#pragma once

#include <string>

namespace petlyashka {

// What the rules need from the window around them. The window runs further
// ticks inside ShowMessage while its timer is on, so callers must read the
// board afresh once it returns.
class GameHost {
 public:
  virtual ~GameHost() = default;

  virtual void SwitchTimerOn() = 0;  // a timer already on keeps its rhythm
  virtual void SwitchTimerOff() = 0;
  virtual void ShowMessage(const std::string& text) = 0;  // returns once dismissed
  virtual void CloseMainWindow() = 0;                     // queues the end; the caller runs on

 protected:
  GameHost() = default;
  GameHost(const GameHost&) = default;
  GameHost& operator=(const GameHost&) = default;
  GameHost(GameHost&&) = default;
  GameHost& operator=(GameHost&&) = default;
};

}  // namespace petlyashka
