#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

#include "Board.h"

namespace petlyashka {

// The window's colours, named as the game's design names them.
inline constexpr QRgb clBlack = qRgb(0, 0, 0);
inline constexpr QRgb clGreen = qRgb(0, 128, 0);   // the field
inline constexpr QRgb clLime = qRgb(0, 255, 0);    // the head
inline constexpr QRgb clTeal = qRgb(0, 128, 128);  // body segments
inline constexpr QRgb clAqua = qRgb(0, 255, 255);  // food

// The 10 x 10 pixels a piece covers, wherever it lies.
QRect PieceRect(const Piece& piece);

// Paints the part of the client area inside region: the field, then every
// shown piece that reaches into it, in ascending number so that a higher piece
// covers a lower one on the same cell. Whole-pixel fills only, so that at a
// device pixel ratio above 1 every edge still falls on a device pixel.
void PaintBoard(QPainter& painter, const Board& board, const QRect& region);

}  // namespace petlyashka
