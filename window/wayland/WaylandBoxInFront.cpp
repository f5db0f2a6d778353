#include "WaylandBoxInFront.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

namespace petlyashka {

WaylandBoxInFront::WaylandBoxInFront(Desktop& desktop, QDialog& box)
    : desktop_(desktop), box_(box) {
  box_.installEventFilter(this);
  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &WaylandBoxInFront::FocusChanged);
}

bool WaylandBoxInFront::ComesBack() {
  const bool comes = comesBack_;
  comesBack_ = false;
  return comes;
}

bool WaylandBoxInFront::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
      askOnPaint_ = true;
      // Workaround(box-minimise, Qt 6.4.2; 6.8.2 too): Qt's Wayland title bar minimises a box.
      // Qt's Wayland client takes a minimise back from the widget before the
      // widget hears of it: only the window tells.
      connect(box_.windowHandle(), &QWindow::windowStateChanged, this,
              &WaylandBoxInFront::StateChanged, Qt::UniqueConnection);
      break;
    case QEvent::Paint:
      // Asked for only once the box is drawn: a compositor ignores a request
      // for a window it has not mapped yet. Asked after the paint, which
      // hands the compositor the box's first frame.
      if (askOnPaint_) {
        askOnPaint_ = false;
        QMetaObject::invokeMethod(
            this,
            [this] {
              if (box_.isVisible() && QGuiApplication::focusWindow() != box_.windowHandle()) {
                desktop_.Activate(box_);
              }
            },
            Qt::QueuedConnection);
      }
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void WaylandBoxInFront::StateChanged(Qt::WindowState state) {
  if (state == Qt::WindowMinimized) {
    // Not from within Qt's own handling of the state.
    QMetaObject::invokeMethod(this, &WaylandBoxInFront::ShowAnew, Qt::QueuedConnection);
  }
}

// Workaround(box-in-front, Qt 6.4.2; 6.8.2 too): on Wayland a blocked window raised hides its box.
void WaylandBoxInFront::FocusChanged(QWindow* focus) {
  QWindow* window = box_.windowHandle();
  // Only the topmost box takes the keyboard back: a box opened over this
  // one has it.
  if (focus != nullptr && focus != window && box_.isVisible() &&
      QGuiApplication::modalWindow() == window) {
    ShowAnew();
  }
}

void WaylandBoxInFront::ShowAnew() {
  if (!box_.isVisible()) {
    return;
  }
  // Hidden, the box leaves its loop; shown again, it is a new window to the
  // compositor, which maps it as it would any new one.
  comesBack_ = true;
  box_.hide();
}

}  // namespace petlyashka
