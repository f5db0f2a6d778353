#pragma once

#include <QEvent>
#include <QObject>
#include <functional>
#include <utility>

#include "FormSession.h"

namespace petlyashka::bench {

// Watches the window's tick timer from outside: calls back with the moment
// each tick is delivered, before the tick's handler runs. What the callback
// does, a key press say, the tick then finds done, as a player's press
// between two ticks; nothing is posted, so the watch adds no turn of the
// event loop to a tick's cost.
class TickWatch final : public QObject {
 public:
  TickWatch(QObject& timer, std::function<void(Clock::time_point)> onTick)
      : onTick_(std::move(onTick)) {
    timer.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Timer) {
      onTick_(Clock::now());
    }
    return false;
  }

 private:
  std::function<void(Clock::time_point)> onTick_;
};

}  // namespace petlyashka::bench
