#pragma once

#include <QIcon>
#include <QImage>
#include <QRect>
#include <QRgb>
#include <QString>
#include <array>
#include <vector>

namespace petlyashka {

// The name the desktop entry, the AppStream data and the icons carry, which
// the build sets once for all of them.
inline constexpr QLatin1String kDesktopId(PETLYASHKA_DESKTOP_ID);

// The sizes the icon is drawn at and installed in.
inline constexpr std::array kIconSizes{16, 24, 32, 48, 64, 128, 256};

// The sizes the window itself carries, which go to the X server before the
// window maps: those that task bars, window lists and title bars draw, up to
// Alt+Tab's 64 px. A desktop that draws larger (an overview, a dock) finds
// the installed icons through the desktop entry; the 128 and 256 px images
// alone would be 320 KB of every start.
inline constexpr std::array kWindowIconSizes{16, 24, 32, 48, 64};

// One framed square of the icon: its outer edge, its frame width and its fill.
struct IconSquare {
  QRect outer;
  int frame = 1;
  QRgb fill = 0;
};

// The icon at size x size pixels: framed squares on the green field, a worm
// that has come along the bottom and turned up, and its food. It is laid out
// anew for every size on whole pixels, not scaled from one drawing, so that
// even at 16 px each square keeps its frame on all four sides.
std::vector<IconSquare> IconSquares(int size);
QImage PaintIcon(int size);

// The window's icon at every size of kWindowIconSizes. It is the installed icon's
// very image, so the window needs no look-up in the icon theme: desktops
// that know the game find the theme's icon through its desktop entry, and
// the others show this one.
QIcon PaintedIcon();

}  // namespace petlyashka
