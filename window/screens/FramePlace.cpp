#include "FramePlace.h"

#include <QWidget>
#include <QWindow>

#include "ScreenPixels.h"
#include "WindowFrame.h"

namespace petlyashka {

// Qt's own idea of the place, as near as its pixels come, which also tells
// the window manager that the place is the frame's; then the X server's, to
// the pixel. A window once made is moved by its frame through its QWindow:
// QWidget::move would move it by its inside, which the window manager then
// takes the X server's place for.
void PlaceFrame(QWidget& window, QPoint corner) {
  const QPoint place = FromScreenPixels(window, corner);
  if (QWindow* handle = window.windowHandle()) {
    handle->setFramePosition(place);
  } else {
    window.move(place);
  }
  MoveFrame(window, corner);
}

QRect FrameInScreenPixels(QWidget& window) {
  QWindow* handle = window.windowHandle();
  if (handle == nullptr) {
    return InScreenPixels(window, window.geometry());
  }
  const QMargins frame =
      ToldFrame(*handle).value_or(handle->frameMargins() * window.devicePixelRatioF());
  // The X server's place, where there is one: Qt learns of a move by the
  // window manager only as its events come in.
  QRect inside = InScreenPixels(window, window.geometry());
  if (const std::optional<QPoint> onScreen = InsideOnScreen(*handle)) {
    inside.moveTopLeft(*onScreen);
  }
  return inside.marginsAdded(frame);
}

}  // namespace petlyashka
