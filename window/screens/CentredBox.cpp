#include "CentredBox.h"

#include <QEvent>
#include <QScreen>
#include <QWindow>

#include "Desktop.h"
#include "Placement.h"

namespace petlyashka {

// The box belongs to the window that was active, which the window manager
// keeps it above and the task bar lists it under; but Qt would centre it over
// that window, and the game's boxes sit in the middle of the monitor, frame
// and all. The size is final only once QMessageBox has laid the box out in its
// own showEvent, and the box is not yet on screen then, so the window manager
// has not framed it. Nothing waits for the window manager to say which frame
// it will put round the box, while the worm goes on moving under it: the box
// is placed in the frame it put round the box's owner, which every window
// manager of the test set gives a dialog too, and should the frame it tells
// once it frames the box differ, the box moves to match.
CentredBox::CentredBox(Desktop& desktop, QWidget* owner) : QMessageBox(owner), desktop_(desktop) {
  if (owner != nullptr) {
    owner->installEventFilter(this);
  }
  desktop.OnMonitorChanges(*this, [this](const QStringList& /*gone*/) { CentreAgain(); });
}

void CentredBox::showEvent(QShowEvent* event) {
  QMessageBox::showEvent(event);
  desktop_.AskForFixedFrame(*this);
  // The window manager tells frames in the screen's pixels, so the box is
  // measured in them: at a scale they are not Qt's.
  // Workaround(frame-geometry-lag, Qt 6.4.2; 6.8.2 too): frameGeometry() lags a new frame.
  QWidget* owner = parentWidget();
  Centre(
      desktop_.FrameTold(*this).value_or(desktop_.FrameMargins(owner != nullptr ? *owner : *this)));
  frameWatch_ = desktop_.OnFrameTold(*this, [this](QMargins frame) {
    // The window manager tells the same frame again whenever it maps the box
    // anew; the box has been where it belongs since the first time.
    if (frame != centredWithFrame_) {
      Centre(frame);
    }
  });
}

// Workaround(box-recentre, Qt 6.4.2): a shown box can change its size after it is centred.
// The box can change its size after it was centred: on a loaded machine at
// scale 2 it was seen to settle a quarter of its size off the middle, centred
// as a box half as large. Each new size is centred anew.
void CentredBox::resizeEvent(QResizeEvent* event) {
  QMessageBox::resizeEvent(event);
  CentreAgain();
}

// The owner moved: by the player, or onto a monitor that remains.
bool CentredBox::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Move) {
    CentreAgain();
  }
  return QMessageBox::eventFilter(watched, event);
}

void CentredBox::CentreAgain() {
  if (centredWithFrame_) {
    Centre(*centredWithFrame_);
  }
}

void CentredBox::Centre(const QMargins& frame) {
  centredWithFrame_ = frame;
  const std::vector<Monitor> monitors = desktop_.Monitors();
  QWidget* owner = parentWidget();
  const std::optional<std::size_t> holding = NearestMonitor(
      owner != nullptr ? desktop_.FrameOnScreen(*owner) : InScreenPixels(geometry(), monitors),
      monitors);
  if (!holding) {
    return;
  }
  // Measured at the scale of the monitor it goes to, which Qt gives it there,
  // wherever Qt had it before.
  const Monitor& monitor = monitors[*holding];
  const QSize outer = (QSizeF(size()) * monitor.scale).toSize().grownBy(frame);
  // Placed by its inside, as Qt placed it when it laid the box out: the
  // window manager takes a place by the frame only from a window that was
  // placed so from the start.
  const QPoint corner = CentredOn(outer, monitor.geometry);
  setGeometry({FromScreenPixels(corner + QPoint(frame.left(), frame.top()), monitors), size()});
}

}  // namespace petlyashka
