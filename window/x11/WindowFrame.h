#pragma once

#include <QMargins>
#include <QPoint>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QWidget;
class QWindow;

namespace petlyashka {

// Asks the window manager for a title bar and a thin border, and for no
// function but moving and closing: no minimise, maximise or resize. Qt asks
// only for functions, and leaves the buttons to the window manager. On
// Wayland, where Qt draws the frame and its buttons, a maximise is refused
// instead. To take effect it must come before the window is first shown; it
// makes the native window if there is none yet.
void AskForFixedFrame(QWidget& window);

// Puts the outer top-left corner of the window's frame at corner, given in the
// screen's own pixels; for a window not yet shown nor made, as QWidget::move()
// places only those by their frame. Qt places a window in the design's
// pixels, and at a scale such as 3 those reach only every third pixel of the
// screen. It makes the X window; call it once the window has its final size,
// for Qt places a window resized after it has been made by its inside.
void PlaceFrame(QWidget& window, QPoint corner);

// The frame the window manager has told for the window so far, in the
// screen's pixels: one look at the X server, no waiting. Nothing where it has
// not told yet, or where no X11 window manager tells.
std::optional<QMargins> ToldFrame(QWindow& window);

// Calls told with the frame each time the window manager tells the window's
// frame anew, for as long as the returned object lives. Never where no X11
// window manager tells.
std::unique_ptr<QObject> WatchFrame(QWindow& window, std::function<void(QMargins)> told);

// The narrowest window whose caption reads whole in a title bar that Qt draws
// itself (Wayland); 0 where the window manager draws the title bar.
int TitleBarWidth(const QString& title);

}  // namespace petlyashka
