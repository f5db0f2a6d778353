#pragma once

#include <QPainter>
#include <QRect>

#include "Board.h"
#include "Colours.h"

namespace petlyashka {

// The 10 x 10 pixels a piece covers, wherever it lies.
QRect PieceRect(const Piece& piece);

// Paints the part of the client area inside region: the field, then every
// shown piece that reaches into it, in ascending number so that a higher piece
// covers a lower one on the same cell. Whole-pixel fills only, so that at a
// whole device pixel ratio, the only kind the game asks Qt for, every edge
// still falls on a device pixel.
void PaintBoard(QPainter& painter, const Board& board, const QRect& region);

}  // namespace petlyashka
