/*
 * Builds each shown piece from two nested fills, a black cell and a smaller coloured square over
 * it.
 */
#include "BoardPainter.h"

#include <QColor>

namespace petlyashka {

QRect PieceRect(const Piece& piece) {
  return {piece.Left, piece.Top, kCell, kCell};
}

void PaintBoard(QPainter& painter, const Board& board, const QRect& region) {
  painter.fillRect(region, QColor(clGreen));
  for (int n = 1; n <= kShapeCount; ++n) {
    const Piece& piece = board.Shape(n);
    const QRect cell = PieceRect(piece);
    if (!piece.Visible || !cell.intersects(region)) {
      continue;
    }
    painter.fillRect(cell, QColor(clBlack));
    // Insetting by 1 leaves the ring: a cell spanning 200 to 209 is filled from 201 to 208.
    painter.fillRect(cell.adjusted(1, 1, -1, -1), QColor(FillOf(n)));
  }
}

}  // namespace petlyashka
