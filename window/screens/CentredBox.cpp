#include "CentredBox.h"

#include <QEvent>
#include <QScreen>
#include <QWindow>

#include "FramePlace.h"
#include "Placement.h"
#include "ScreenChanges.h"
#include "ScreenPixels.h"
#include "WindowFrame.h"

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
CentredBox::CentredBox(QWidget* owner) : QMessageBox(owner) {
  if (owner != nullptr) {
    owner->installEventFilter(this);
  }
  OnScreenChanges(*this, [this] {
    if (centredIn_) {
      Centre(*centredIn_);
    }
  });
}

void CentredBox::showEvent(QShowEvent* event) {
  QMessageBox::showEvent(event);
  AskForFixedFrame(*this);
  // The window manager tells frames in the screen's pixels, so the box is
  // measured in them: at a scale they are not Qt's.
  // Workaround(frame-geometry-lag, Qt 6.4.2; 6.8.2 too): frameGeometry() lags a new frame.
  QWidget* owner = parentWidget();
  const QMargins estimate =
      (owner != nullptr ? owner : this)->windowHandle()->frameMargins() * devicePixelRatioF();
  Centre(ToldFrame(*windowHandle()).value_or(estimate));
  frameWatch_ = WatchFrame(*windowHandle(), [this](QMargins frame) {
    // The window manager tells the same frame again whenever it maps the box
    // anew; the box has been where it belongs since the first time.
    if (frame != centredIn_) {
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
  if (centredIn_) {
    Centre(*centredIn_);
  }
}

// The owner moved: by the player, or onto a monitor that remains.
bool CentredBox::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Move && centredIn_) {
    Centre(*centredIn_);
  }
  return QMessageBox::eventFilter(watched, event);
}

void CentredBox::Centre(const QMargins& frame) {
  centredIn_ = frame;
  const std::vector<Monitor> monitors = Monitors();
  QWidget* owner = parentWidget();
  const QRect outer = InScreenPixels(*this, geometry()).marginsAdded(frame);
  const std::optional<std::size_t> holding =
      NearestMonitor(owner != nullptr ? FrameInScreenPixels(*owner) : outer, monitors);
  if (!holding) {
    return;
  }
  // Placed by its inside, as Qt placed it when it laid the box out: the
  // window manager takes a place by the frame only from a window that was
  // placed so from the start.
  const QPoint corner = CentredOn(outer.size(), monitors[*holding].geometry);
  setGeometry({FromScreenPixels(*this, corner + QPoint(frame.left(), frame.top())), size()});
}

}  // namespace petlyashka
