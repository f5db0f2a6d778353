#pragma once

#include <QRgb>

#include "Board.h"

namespace petlyashka {

// The game's colours, named as the window's design names them. The board, the
// icon, the icon renderer and their tests all take them from here.
inline constexpr QRgb clBlack = qRgb(0, 0, 0);     // every piece's ring
inline constexpr QRgb clGreen = qRgb(0, 128, 0);   // the field
inline constexpr QRgb clLime = qRgb(0, 255, 0);    // the head
inline constexpr QRgb clTeal = qRgb(0, 128, 128);  // body segments
inline constexpr QRgb clAqua = qRgb(0, 255, 255);  // food

// The game's teal is barely darker than the field (1.08 : 1); a small icon
// needs a body that stands out from it, so the icon's is lighter (3.3 : 1).
inline constexpr QRgb kIconBody = qRgb(128, 224, 224);

// The fill inside a piece's ring, by its number.
constexpr QRgb FillOf(int n) {
  if (n == kHead) {
    return clLime;
  }
  return n <= kLastSegment ? clTeal : clAqua;
}

}  // namespace petlyashka
