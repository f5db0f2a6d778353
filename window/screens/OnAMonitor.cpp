#include "OnAMonitor.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <memory>

#include "Placement.h"
#include "ScreenChanges.h"
#include "ScreenPixels.h"
#include "WindowFrame.h"

namespace petlyashka {

namespace {

// Qt's own idea of the place, as near as its pixels come, which also tells
// the window manager that the place is the frame's; then the X server's, to
// the pixel.
void PlaceFrame(QWidget& window, QPoint corner) {
  window.move(FromScreenPixels(window, corner));
  MoveFrame(window, corner);
}

QScreen* ScreenHolding(const QRect& frame) {
  const std::optional<std::size_t> holding = MonitorHolding(frame, Monitors());
  return holding ? QGuiApplication::screens().at(static_cast<qsizetype>(*holding)) : nullptr;
}

class MonitorKeeper final : public QObject {
 public:
  MonitorKeeper(QWidget& window, QPoint corner)
      : QObject(&window), window_(window), corner_(corner) {
    window.winId();
    const QRect frame = FrameInScreenPixels(window);
    Place(KeptOnAMonitor(QRect(corner, frame.size()), Monitors()));
    frameWatch_ = WatchFrame(*window.windowHandle(), [this](QMargins) { Keep(); });
    OnScreenChanges(*this, [this] { Keep(); });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, [this](QScreen* screen) {
      cameFromAGoneMonitor_ = cameFromAGoneMonitor_ || screen == on_;
    });
  }

 private:
  void Keep() {
    const QRect frame = FrameInScreenPixels(window_);
    const std::vector<Monitor> monitors = Monitors();
    const QPoint corner = cameFromAGoneMonitor_ ? LandedOnAMonitor(frame, corner_, monitors)
                                                : KeptOnAMonitor(frame, monitors);
    cameFromAGoneMonitor_ = false;
    if (corner != frame.topLeft()) {
      Place(corner);
    } else {
      on_ = ScreenHolding(frame);
    }
  }

  void Place(QPoint corner) {
    PlaceFrame(window_, corner);
    on_ = ScreenHolding(QRect(corner, FrameInScreenPixels(window_).size()));
  }

  QWidget& window_;
  QPoint corner_;
  // The monitor that holds the frame, as far as the game has seen.
  QPointer<QScreen> on_;
  bool cameFromAGoneMonitor_ = false;
  std::unique_ptr<QObject> frameWatch_;
};

}  // namespace

void KeepOnAMonitor(QWidget& window, QPoint corner) {
  new MonitorKeeper(window, corner);
}

QRect FrameInScreenPixels(QWidget& window) {
  QWindow* handle = window.windowHandle();
  const QMargins estimate =
      handle != nullptr ? handle->frameMargins() * window.devicePixelRatioF() : QMargins();
  const QMargins frame = handle != nullptr ? ToldFrame(*handle).value_or(estimate) : estimate;
  return InScreenPixels(window, window.geometry()).marginsAdded(frame);
}

}  // namespace petlyashka
