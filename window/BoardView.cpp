#include "BoardView.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <cmath>

#include "BoardPainter.h"
#include "Desktop.h"
#include "NoDropCursor.h"

namespace petlyashka {

namespace {

// Workaround(fractional-repaint, Qt 6.8.2; not 6.4.2): repaints at a fraction miss an edge.
// At a factor below 1 or a fractional one over the platform's own pixels
// (100 % on an output at 200 % or 150 % on Wayland), Qt counts a repaint in
// the display server's units, each more than a pixel, and the buffers it
// hands the compositor in turn then miss a column or a row at a cell's edge:
// the ring of a cell the worm left stays on the field, and a column of the
// window's ground beside the field stays black from its first frame. There
// the whole window is repainted, at every tick of the fastest level too.
bool RepaintsWholePixels(const QWidget& widget) {
  constexpr double kNearlyWhole = 1e-6;
  const double factor = widget.devicePixelRatioF() / Desktop::PlatformRatio(widget);
  return factor >= 1 && std::abs(factor - std::round(factor)) < kNearlyWhole;
}

}  // namespace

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
    if (before.Visible) {
      changed += PieceRect(before);
    }
    if (now.Visible) {
      changed += PieceRect(now);
    }
    before = now;
  }
  if (changed.isEmpty()) {
    return;
  }
  if (RepaintsWholePixels(*this)) {
    update(changed);
  } else {
    update();
    window()->update();
  }
}

void BoardView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // Qt clips painting to the event's region, so passing its bounding rectangle is enough.
  PaintBoard(painter, board_, event->rect());
}

}  // namespace petlyashka
