#include "GameIcon.h"

#include <QPainter>
#include <QPixmap>
#include <algorithm>

#include "Colours.h"

namespace petlyashka {

namespace {

// A 3 x 3 grid of cells, the field showing through the empty ones.
struct Cell {
  int column;
  int row;
  QRgb fill;
};
constexpr std::array kCells{
    Cell{0, 0, clLime},    Cell{0, 1, kIconBody}, Cell{0, 2, kIconBody},
    Cell{1, 2, kIconBody}, Cell{2, 2, kIconBody}, Cell{2, 0, clAqua},
};
constexpr int kColumns = 3;

}  // namespace

std::vector<IconSquare> IconSquares(int size) {
  // 5 px cells at 16 px: a 1 px frame around a 3 x 3 fill. The frame keeps
  // the game's 1 : 10 to the cell, at least one whole pixel.
  const int cell = size * 5 / 16;
  const int frame = std::max(1, cell / 10);
  const int margin = (size - kColumns * cell) / 2;
  std::vector<IconSquare> squares;
  squares.reserve(kCells.size());
  for (const Cell& c : kCells) {
    squares.push_back(
        {QRect(margin + c.column * cell, margin + c.row * cell, cell, cell), frame, c.fill});
  }
  return squares;
}

QImage PaintIcon(int size) {
  QImage image(size, size, QImage::Format_RGB32);
  image.fill(clGreen);
  QPainter painter(&image);
  for (const IconSquare& square : IconSquares(size)) {
    painter.fillRect(square.outer, QColor(clBlack));
    painter.fillRect(
        square.outer.adjusted(square.frame, square.frame, -square.frame, -square.frame),
        QColor(square.fill));
  }
  return image;
}

QIcon PaintedIcon() {
  // Each drawn for its size: a window manager that shows a size we lack
  // scales one, and a scaled icon looks soft.
  QIcon painted;
  for (const int size : kWindowIconSizes) {
    painted.addPixmap(QPixmap::fromImage(PaintIcon(size)));
  }
  return painted;
}

}  // namespace petlyashka
