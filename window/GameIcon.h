#pragma once

#include <QIcon>
#include <QImage>
#include <QRect>
#include <QRgb>
#include <QString>
#include <array>
#include <vector>

namespace petlyashka {

// The name the desktop entry, the AppStream data and the icons carry.
inline constexpr QLatin1String kDesktopId("io.github.petlyashka.Petlyashka");

// The sizes the icon is drawn at and installed in.
inline constexpr std::array kIconSizes{16, 24, 32, 48, 64, 128, 256};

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

// The window's icon at every size of kIconSizes. It is the installed icon's
// very image, so the window needs no look-up in the icon theme: desktops
// that know the game find the theme's icon through its desktop entry, and
// the others show this one.
QIcon PaintedIcon();

}  // namespace petlyashka
