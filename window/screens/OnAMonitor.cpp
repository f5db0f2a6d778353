#include "OnAMonitor.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <memory>

#include "FramePlace.h"
#include "Placement.h"
#include "ScreenChanges.h"
#include "ScreenPixels.h"
#include "WindowFrame.h"

namespace petlyashka {

namespace {

QScreen* ScreenHolding(const QRect& frame) {
  const std::optional<std::size_t> holding = MonitorHolding(frame, Monitors());
  return holding ? QGuiApplication::screens().at(static_cast<qsizetype>(*holding)) : nullptr;
}

class MonitorKeeper final : public QObject {
 public:
  MonitorKeeper(QWidget& window, QPoint corner)
      : QObject(&window), window_(window), corner_(corner) {
    // Moved before its native window is made: Qt then tells the window
    // manager that the place is the frame's.
    const QRect frame = FrameInScreenPixels(window);
    Place(KeptOnAMonitor(QRect(corner, frame.size()), Monitors()));
    // The window manager tells the frame as it takes the window in, when
    // where the X server has the window is still on its way to the place
    // asked for: the frame is counted from that place. Only on X11 does the
    // place make the native window, and only there is a frame told.
    if (QWindow* handle = window.windowHandle()) {
      frameWatch_ = WatchFrame(
          *handle, [this](QMargins) { Keep(QRect(placed_, FrameInScreenPixels(window_).size())); });
    }
    OnScreenChanges(*this, [this] { Keep(FrameInScreenPixels(window_)); });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, [this](QScreen* screen) {
      cameFromAGoneMonitor_ = cameFromAGoneMonitor_ || screen == on_;
    });
  }

 private:
  void Keep(const QRect& frame) {
    const std::vector<Monitor> monitors = Monitors();
    const QPoint corner = cameFromAGoneMonitor_ ? LandedOnAMonitor(frame, corner_, monitors)
                                                : KeptOnAMonitor(frame, monitors);
    cameFromAGoneMonitor_ = false;
    placed_ = frame.topLeft();
    if (corner != frame.topLeft()) {
      Place(corner);
    } else {
      on_ = ScreenHolding(frame);
    }
  }

  void Place(QPoint corner) {
    PlaceFrame(window_, corner);
    placed_ = corner;
    on_ = ScreenHolding(QRect(corner, FrameInScreenPixels(window_).size()));
  }

  QWidget& window_;
  QPoint corner_;
  // Where the frame's corner was put or last seen.
  QPoint placed_;
  // The monitor that holds the frame, as far as the game has seen.
  QPointer<QScreen> on_;
  bool cameFromAGoneMonitor_ = false;
  std::unique_ptr<QObject> frameWatch_;
};

}  // namespace

void KeepOnAMonitor(QWidget& window, QPoint corner) {
  new MonitorKeeper(window, corner);
}

}  // namespace petlyashka
