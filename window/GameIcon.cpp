#include "GameIcon.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QTimer>
#include <QWindow>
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
  // Up to 64 px: the window manager gets every size in one property, and the
  // larger ones would add milliseconds to the start-up. The theme's icon,
  // swapped in later, has them all.
  QIcon painted;
  for (const int size : kIconSizes) {
    if (size <= 64) {
      painted.addPixmap(QPixmap::fromImage(PaintIcon(size)));
    }
  }
  return painted;
}

namespace {

class ThemeIconOnFirstExpose final : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose) {
      watched->removeEventFilter(this);
      // The window draws its frame while it handles this very event; the
      // search is queued behind it.
      // With no icon of the game in the theme, as when it runs from its build
      // folder or from a prefix the theme does not search, the painted one
      // it already has stays.
      QTimer::singleShot(0, this, [this] {
        QGuiApplication::setWindowIcon(QIcon::fromTheme(kDesktopId, QGuiApplication::windowIcon()));
        deleteLater();
      });
    }
    return false;
  }
};

}  // namespace

void UseThemeIconAfterFirstFrame(QWindow* window) {
  window->installEventFilter(new ThemeIconOnFirstExpose(window));
}

}  // namespace petlyashka
