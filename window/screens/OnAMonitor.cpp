#include "OnAMonitor.h"

#include <QWidget>
#include <memory>

#include "Desktop.h"
#include "Placement.h"

namespace petlyashka {

namespace {

class MonitorKeeper final : public QObject {
 public:
  MonitorKeeper(Desktop& desktop, QWidget& window, QPoint corner)
      : QObject(&window), desktop_(desktop), window_(window), corner_(corner) {
    const QRect frame = desktop.FrameOnScreen(window);
    placed_ = CornerOnAMonitor(QRect(corner, frame.size()), desktop.Monitors());
    desktop.PrepareWindow(window, placed_);
    on_ = NameOfMonitorHolding(QRect(placed_, frame.size()), desktop.Monitors());
    // The window manager tells the frame as it takes the window in, when
    // where the display server has the window is still on its way to the
    // place asked for: the frame is counted from that place.
    frameWatch_ = desktop.OnFrameTold(
        window, [this](QMargins) { Keep(QRect(placed_, desktop_.FrameOnScreen(window_).size())); });
    desktop.OnMonitorChanges(*this, [this](const QStringList& gone) {
      cameFromAGoneMonitor_ = !on_.isEmpty() && gone.contains(on_);
      Keep(desktop_.FrameOnScreen(window_));
    });
  }

 private:
  void Keep(const QRect& frame) {
    const std::vector<Monitor> monitors = desktop_.Monitors();
    const QPoint corner = cameFromAGoneMonitor_ ? CornerAfterMonitorGone(frame, corner_, monitors)
                                                : CornerOnAMonitor(frame, monitors);
    cameFromAGoneMonitor_ = false;
    placed_ = frame.topLeft();
    if (corner != frame.topLeft()) {
      Put(corner);
    } else {
      on_ = NameOfMonitorHolding(frame, monitors);
    }
  }

  void Put(QPoint corner) {
    desktop_.PutFrame(window_, corner);
    placed_ = corner;
    on_ = NameOfMonitorHolding(QRect(corner, desktop_.FrameOnScreen(window_).size()),
                               desktop_.Monitors());
  }

  static QString NameOfMonitorHolding(const QRect& frame, const std::vector<Monitor>& monitors) {
    const std::optional<std::size_t> holding = MonitorHolding(frame, monitors);
    return holding ? monitors[*holding].name : QString();
  }

  Desktop& desktop_;
  QWidget& window_;
  QPoint corner_;
  // Where the frame's corner was put or last seen.
  QPoint placed_;
  // The monitor that holds the frame, as far as the game has seen.
  QString on_;
  bool cameFromAGoneMonitor_ = false;
  std::unique_ptr<QObject> frameWatch_;
};

}  // namespace

void PrepareOnAMonitor(Desktop& desktop, QWidget& window, QPoint corner) {
  new MonitorKeeper(desktop, window, corner);
}

}  // namespace petlyashka
