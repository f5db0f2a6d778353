#pragma once

#include <QEvent>
#include <QObject>
#include <functional>
#include <utility>

#include "FormSession.h"

namespace petlyashka::bench {

// Watches the window's tick timer from outside: notes the moment each tick
// is delivered, and calls back once that tick's handler has run, so that a
// bench can act between two ticks as a player would.
class TickWatch final : public QObject {
 public:
  TickWatch(QObject& timer, std::function<void(Clock::time_point)> onTick,
            std::function<void()> afterTick = {})
      : onTick_(std::move(onTick)), afterTick_(std::move(afterTick)) {
    timer.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Timer) {
      onTick_(Clock::now());
      if (afterTick_) {
        // Posted now, so delivered once the tick's handler has returned.
        QMetaObject::invokeMethod(this, afterTick_, Qt::QueuedConnection);
      }
    }
    return false;
  }

 private:
  std::function<void(Clock::time_point)> onTick_;
  std::function<void()> afterTick_;
};

}  // namespace petlyashka::bench
