#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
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

// Puts the outer top-left corner of the window's frame at corner, given in
// the screen's own pixels, through the X server, to the pixel: Qt places a
// window in the design's pixels, and at a scale such as 3 those reach only
// every third pixel of the screen. It makes the X window. Nothing elsewhere
// than on X11.
void MoveFrame(QWidget& window, QPoint corner);

// The frame the window manager has told for the window so far, in the
// screen's pixels: one look at the X server, no waiting. Nothing where it has
// not told yet, or where no X11 window manager tells.
std::optional<QMargins> ToldFrame(QWindow& window);

// Calls told with the frame each time the window manager tells the window's
// frame anew, for as long as the returned object lives. Never where no X11
// window manager tells.
std::unique_ptr<QObject> WatchFrame(QWindow& window, std::function<void(QMargins)> told);

// Where the window's inside is on the screen, in its own pixels, as the X
// server has it now. Nothing elsewhere than on X11.
std::optional<QPoint> InsideOnScreen(QWindow& window);

// The frame the window manager will put round the window, asked of it before
// the window is shown (_NET_REQUEST_FRAME_EXTENTS) and waited for a moment.
// Nothing where no window manager runs or it does not answer.
std::optional<QMargins> AskedFrame(QWindow& window);

}  // namespace petlyashka
