#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Placement.h"

class QDialog;
class QScreen;
class QWidget;

namespace petlyashka {

// Keeps an open box in front of the windows it blocks, for as long as it
// lives. Where the window manager does that itself, as on X11, it is this.
class BoxInFront : public QObject {
 public:
  // Whether the box went away to come back: it is to be shown and run
  // again. Reading it answers each going once.
  [[nodiscard]] virtual bool ComesBack() { return false; }
};

// What the game needs of the desktop it runs on, in the screen's own pixels.
// The calls here are Qt's own, which serve the offscreen platform and any
// other that asks nothing more; each platform that needs more has a desktop
// of its own over this one. main() chooses the one for the platform Qt took,
// once; it is the current desktop for as long as it lives, and with none
// Qt's own calls serve.
class Desktop {
 public:
  Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;
  Desktop(Desktop&&) = delete;
  Desktop& operator=(Desktop&&) = delete;
  virtual ~Desktop();

  [[nodiscard]] static Desktop& Current();

  // Puts the outer top-left corner of the window's frame at corner, makes
  // the window's native window and asks for its fixed frame. Before the
  // window is first shown, and once it has its final size: Qt places a window
  // resized after it was made by its inside.
  void PrepareWindow(QWidget& window, QPoint corner);

  // Asks for a frame that only moves and closes: a title bar, a thin border,
  // no minimise, maximise or resize. Before the window is first shown, once
  // it has its native window.
  virtual void AskForFixedFrame(QWidget& window);

  // Puts the outer top-left corner of the window's frame at corner.
  void PutFrame(QWidget& window, QPoint corner);

  // The window's frame as the desktop has it now: where its inside is, with
  // the frame the window manager told round it or, before it has, the frame
  // Qt knows. A window with no native window yet has no frame.
  [[nodiscard]] QRect FrameOnScreen(QWidget& window);

  // The frame round the window: the one the window manager told or, before
  // it has, the one Qt knows.
  [[nodiscard]] QMargins FrameMargins(QWidget& window);

  // The frame the window manager has told for the window so far: one look,
  // no waiting. Nothing where it has not told yet or tells none.
  [[nodiscard]] virtual std::optional<QMargins> FrameTold(QWidget& window);

  // The frame the window manager will put round the window, asked of it
  // before the window is shown and waited for a moment. Nothing where none
  // answers.
  [[nodiscard]] virtual std::optional<QMargins> FrameAskedFor(QWidget& window);

  // Calls told with the frame each time the window manager tells the
  // window's frame anew, for as long as the returned object lives; nothing
  // where none tells.
  [[nodiscard]] virtual std::unique_ptr<QObject> OnFrameTold(QWidget& window,
                                                             std::function<void(QMargins)> told);

  // Every monitor, the primary first.
  [[nodiscard]] virtual std::vector<Monitor> Monitors();

  // The screen's own pixels per pixel of Qt's platform for the window that
  // holds widget: 1 where the platform counts in the screen's pixels, the
  // output's buffer scale, or the fraction Qt draws at, where it counts in
  // a compositor's units.
  [[nodiscard]] static qreal PlatformRatio(const QWidget& widget);
  // The same for what Qt's platform has of screen.
  [[nodiscard]] static qreal PlatformRatio(const QScreen& screen);

  // How many of its own pixels the output that screen stands for gives each
  // unit of the display server, where that is not what Qt takes it for: an
  // output at 125 %, which Qt's Wayland client takes for one at 200 %.
  // Nothing where Qt's own count holds.
  [[nodiscard]] virtual std::optional<double> OutputScale(const QScreen& screen);

  // Where the window's inside is as the display server has it now, where it
  // keeps a place of the window's own and tells more than Qt; nothing where
  // the display server places the window itself.
  [[nodiscard]] virtual std::optional<QPoint> InsideOnScreen(QWidget& window);

  // Calls changed once the event loop is free again, whenever a monitor is
  // added, removed, moved or resized, its free area changes or another
  // becomes the primary one, for as long as context lives; gone names the
  // monitors removed since the last call. One call for a burst of changes: a
  // new layout moves and resizes several monitors at once.
  virtual void OnMonitorChanges(QObject& context,
                                std::function<void(const QStringList& gone)> changed);

  // How wide a box must be for its caption to read whole in its title bar.
  [[nodiscard]] virtual int TitleBarWidth(const QString& title);

  // Keeps the box in front while it is open, where the desktop leaves that
  // to the program.
  [[nodiscard]] virtual std::unique_ptr<BoxInFront> KeepInFront(QDialog& box);

  // Asks for the window to become the active one.
  virtual void Activate(QWidget& window);

  // The hot spot to give a cursor whose design has it at designHotSpot, drawn
  // scale times as large.
  [[nodiscard]] virtual int CursorHotSpot(int designHotSpot, int scale);

  // A close request from outside (the window manager's, the compositor's, the
  // one of a title bar Qt draws itself) reaches its window even while a box
  // blocks the window, and goes the way the window's own close() goes. Once,
  // for the program's life.
  static void LetClosesThroughBoxes();

  // Once everything of the game has been destroyed, with the code main()
  // ends with; where the platform cannot be left cleanly, the process ends
  // here.
  virtual void Leave(int code);

 protected:
  // Puts the frame's corner at corner to the pixel, where Qt's own place,
  // in the design's pixels, is not.
  virtual void PutToThePixel(QWidget& window, QPoint corner);

 private:
  Desktop* previous_;
};

}  // namespace petlyashka
