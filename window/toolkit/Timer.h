#pragma once

#include <QObject>
#include <chrono>
#include <functional>

namespace petlyashka {

// A tick timer with the semantics the game was designed for, which QTimer
// does not give:
// - switching on a timer that is already on changes nothing (no restart);
// - assigning the interval it already has changes nothing; a new interval
//   drops the countdown and, when on, starts a full new one from now;
// - ticks keep their rhythm without drift, missed ticks are dropped, not made
//   up, and a tick falls due even while the previous tick's handler is still
//   running inside a message box's nested event loop.
// If the system refuses a timer, SetEnabled/SetInterval throw
// std::runtime_error("Not enough timers available"); the timer then keeps its
// interval and counts as enabled, but ticks no more until the interval changes
// or it is switched off and on. Qt refuses a negative interval.
// The handler runs through RunHandler, so its errors end in the error box;
// once the application is ending, no more ticks are delivered.
class Timer final : public QObject {
  Q_OBJECT

 public:
  explicit Timer(QObject* parent = nullptr);

  [[nodiscard]] bool Enabled() const;
  void SetEnabled(bool enabled);
  [[nodiscard]] int Interval() const;
  void SetInterval(int milliseconds);
  void SetOnTimer(std::function<void()> handler);

 protected:
  void timerEvent(QTimerEvent* event) override;

 private:
  using Clock = std::chrono::steady_clock;

  void Restart();
  void StartCountdown();
  void ArmNextTick();
  void Arm(std::chrono::milliseconds wait);
  void Disarm();

  std::function<void()> handler_;
  Clock::time_point deadline_;
  int interval_ = 500;
  int expiry_ = 0;  // Qt's id of the pending one-shot expiry, 0 when none
  bool enabled_ = false;
};

}  // namespace petlyashka
