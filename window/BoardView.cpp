/*
 * Paints from the live board, while a copy of its pieces, compared on each follow, picks the cells
 * to repaint.
 */
#include "BoardView.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include "BoardPainter.h"
#include "NoDropCursor.h"

namespace petlyashka {

// The board is held by reference, so it must outlive the view.
BoardView::BoardView(const Board& board, QWidget* parent)
    : QWidget(parent), board_(board), followed_(board.shapes) {
  // The painter covers every pixel, so Qt need not clear first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  setCursor(NoDropCursor(devicePixelRatioF()));
}

void BoardView::Follow() {
  QRegion changed;
  for (std::size_t i = 0; i < followed_.size(); ++i) {
    Piece& before = followed_[i];
    const Piece& now = board_.shapes[i];
    if (before == now) {
      continue;
    }
    // A shown piece moving from Left 300 to 290 adds both cells.
    if (before.Visible) {
      changed += PieceRect(before);
    }
    if (now.Visible) {
      changed += PieceRect(now);
    }
    before = now;
  }
  if (!changed.isEmpty()) {
    update(changed);
  }
}

void BoardView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // Qt clips painting to the event's region, so passing its bounding rectangle is enough.
  PaintBoard(painter, board_, event->rect());
}

}  // namespace petlyashka
