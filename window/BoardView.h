#pragma once

#include <QWidget>
#include <array>

#include "Board.h"

namespace petlyashka {

// The client area: draws the board it is given and follows its changes.
class BoardView final : public QWidget {
 public:
  BoardView(const Board& board, QWidget* parent);

  // Schedules a repaint of exactly the cells whose pieces changed since the
  // last call: where a shown piece was and where it is now; of the whole
  // window where Qt's factor is not whole. Nothing changed, nothing painted.
  void Follow();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Board& board_;
  std::array<Piece, kShapeCount> followed_;  // the pieces as last handed to the screen
};

}  // namespace petlyashka
