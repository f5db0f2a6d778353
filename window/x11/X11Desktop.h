#pragma once

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>

#include "Desktop.h"

namespace petlyashka {

// The desktop on Qt's xcb platform, over Qt's own connection: the window
// manager asked for the frame and told of it, the window's place to the
// pixel as the X server has it, the cursor's hot spot in the server's
// pixels, and a window that another client destroys taken as closed.
class X11Desktop final : public Desktop {
 public:
  explicit X11Desktop(xcb_connection_t* connection);
  X11Desktop(const X11Desktop&) = delete;
  X11Desktop& operator=(const X11Desktop&) = delete;
  X11Desktop(X11Desktop&&) = delete;
  X11Desktop& operator=(X11Desktop&&) = delete;
  ~X11Desktop() override;

  // Asks for a title bar and a thin border, and for no function but moving
  // and closing, through the Motif hints that EWMH window managers still
  // read.
  void AskForFixedFrame(QWidget& window) override;
  [[nodiscard]] std::optional<QMargins> FrameTold(QWidget& window) override;
  // _NET_REQUEST_FRAME_EXTENTS, waited for a moment.
  [[nodiscard]] std::optional<QMargins> FrameAskedFor(QWidget& window) override;
  [[nodiscard]] std::unique_ptr<QObject> OnFrameTold(QWidget& window,
                                                     std::function<void(QMargins)> told) override;
  [[nodiscard]] int CursorHotSpot(int designHotSpot, int scale) override;

 protected:
  // Through the X server: Qt places a window in the design's pixels, and at a
  // scale such as 3 those reach only every third pixel of the screen.
  void PutToThePixel(QWidget& window, QPoint corner) override;
  [[nodiscard]] std::optional<QPoint> InsideOnScreen(QWidget& window) override;

 private:
  // A top-level window that another client destroys (an XDestroyWindow, as
  // xdotool windowclose sends) is taken as a close request: the game would
  // otherwise run on for ever with no window at all.
  class DestroyedWindows final : public QAbstractNativeEventFilter {
   public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
  };

  xcb_connection_t* connection_;
  DestroyedWindows destroyed_;
};

}  // namespace petlyashka
