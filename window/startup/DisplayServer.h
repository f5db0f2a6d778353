#pragma once

namespace petlyashka {

// Which display server the game talks to, and what the player is told when
// it can have none.
//
// Lives from just before the application object is made until Started(),
// called just after: Qt picks its platform plugin and connects in the
// application's constructor. Where no display can be opened at all, where the
// platform the player chose cannot start, or where Qt cannot start for want of
// resources, the player gets one line on standard error and the process ends
// with code 1, in place of Qt's abort with a core dump.
class DisplayServerStart {
 public:
  DisplayServerStart();
  DisplayServerStart(const DisplayServerStart&) = delete;
  DisplayServerStart& operator=(const DisplayServerStart&) = delete;
  DisplayServerStart(DisplayServerStart&&) = delete;
  DisplayServerStart& operator=(DisplayServerStart&&) = delete;
  ~DisplayServerStart();

  // Qt has its platform: what was said meanwhile goes on to standard error,
  // unless it was about a display server that the game tried and did without.
  void Started();

 private:
  bool started_ = false;
};

// Ends the process with code once the game has been destroyed; on every
// platform but Wayland it returns, and main() returns code itself.
void LeaveDisplayServer(int code);

}  // namespace petlyashka
