#include "Timer.h"

#include <QTimerEvent>
#include <stdexcept>
#include <utility>

#include "Application.h"
#include "Handler.h"

namespace petlyashka {

using std::chrono::milliseconds;

Timer::Timer(QObject* parent) : QObject(parent) {}

bool Timer::Enabled() const {
  return enabled_;
}

void Timer::SetEnabled(bool enabled) {
  if (enabled != enabled_) {
    enabled_ = enabled;
    Restart();
  }
}

int Timer::Interval() const {
  return interval_;
}

void Timer::SetInterval(int milliseconds) {
  if (milliseconds != interval_) {
    interval_ = milliseconds;
    Restart();
  }
}

// A change of either property starts the countdown over, if the timer is on.
void Timer::Restart() {
  Disarm();
  if (enabled_) {
    StartCountdown();
  }
}

void Timer::SetOnTimer(std::function<void()> handler) {
  handler_ = std::move(handler);
}

void Timer::StartCountdown() {
  if (interval_ == 0) {
    return;
  }
  deadline_ = Clock::now() + milliseconds(interval_);
  Arm(milliseconds(interval_));
}

// Each tick is its own one-shot Qt timer. Qt never delivers a timer's event
// while that timer's handler runs, so a repeating timer would stall inside a
// message box opened by the tick; a fresh expiry armed before the handler
// runs is delivered by the box's nested loop.
void Timer::timerEvent(QTimerEvent* event) {
  if (event->timerId() != expiry_) {
    QObject::timerEvent(event);
    return;
  }
  Disarm();
  // The end of the application comes before any further tick.
  if (Ending()) {
    return;
  }
  // Qt refuses a positive wait only off the timer's own thread, which a tick
  // never is; were it refused all the same, the refusal is reported like a
  // handler's error, in place of this tick, and the timer stays on but silent.
  RunHandler([this] {
    ArmNextTick();
    if (handler_) {
      handler_();
    }
  });
}

// The deadlines stay on the grid laid down when the countdown started, so
// the rhythm does not drift; a tick that comes late skips the grid points
// already past instead of making them up in a burst.
void Timer::ArmNextTick() {
  const auto now = Clock::now();
  const milliseconds period(interval_);
  deadline_ += period;
  if (deadline_ <= now) {
    deadline_ += (now - deadline_) / period * period + period;
  }
  // Rounding up keeps Qt's whole-millisecond expiry from coming early.
  Arm(std::chrono::ceil<milliseconds>(deadline_ - now));
}

void Timer::Arm(milliseconds wait) {
  expiry_ = startTimer(wait, Qt::PreciseTimer);
  if (expiry_ == 0) {
    throw std::runtime_error("Not enough timers available");
  }
}

void Timer::Disarm() {
  if (expiry_ != 0) {
    killTimer(expiry_);
    expiry_ = 0;
  }
}

}  // namespace petlyashka
