#include "WaylandDesktop.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

#include "NoMaximise.h"
#include "OutputScale.h"
#include "WaylandBoxInFront.h"

namespace petlyashka {

namespace {

// Qt's own title bar on Wayland (its bradient decoration) centres the caption
// across the whole bar, in 14 px type, and keeps 80 px at the bar's right for
// its three buttons; the caption reads whole with as much again left of it.
constexpr int kQtTitleBarButtons = 80;
constexpr int kQtTitleFontPixels = 14;

}  // namespace

void WaylandDesktop::AskForFixedFrame(QWidget& window) {
  RefuseMaximise(window);
}

// Workaround(title-bar-width, Qt 6.4.2; 6.8.2 too): a box is narrower than Qt's Wayland caption.
// QMessageBox leaves room for its caption as a window manager draws it, too
// little in the title bar Qt draws itself.
int WaylandDesktop::TitleBarWidth(const QString& title) {
  QFont font = QGuiApplication::font();
  font.setPixelSize(kQtTitleFontPixels);
  return QFontMetrics(font).horizontalAdvance(title) + 2 * kQtTitleBarButtons;
}

std::unique_ptr<BoxInFront> WaylandDesktop::KeepInFront(QDialog& box) {
  return std::make_unique<WaylandBoxInFront>(*this, box);
}

// Qt's focus window may have lost its platform window: a box closed before
// the news that it took the keyboard came in is made the focus window when
// that news comes, closed as it is.
// Workaround(activation-null, Qt 6.4.2; 6.8.2 too): Qt's Wayland activation can dereference null.
// Qt's Wayland client asks for an activation token in the name of the focus
// window and takes that window's platform window without looking, so
// requestActivate() dereferences null where the focus window has none left
// (QWaylandXdgSurface::requestActivate).
void WaylandDesktop::Activate(QWidget& window) {
  const QWindow* focus = QGuiApplication::focusWindow();
  if (focus == nullptr || focus->handle() != nullptr) {
    Desktop::Activate(window);
  }
}

std::optional<double> WaylandDesktop::OutputScale(const QScreen& screen) {
  return petlyashka::OutputScale(screen);
}

// Workaround(wayland-exit-hang, Qt 6.4.2; 6.8.2 too): Qt's Wayland client can hang at exit.
// Qt's Wayland client now and then hangs for good while it takes its
// connection down at the end (its event thread waits on a read that never
// comes), and the frozen window stays on screen. Everything of the game has
// been destroyed by then: the process ends right here, and the compositor
// drops the connection itself.
void WaylandDesktop::Leave(int code) {
  std::fflush(nullptr);
  std::_Exit(code);
}

}  // namespace petlyashka
