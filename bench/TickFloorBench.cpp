#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <span>

#include "Row.h"
#include "Stats.h"

// What a tick every 10 ms costs this machine in Qt alone, the floor under the
// game's share of a core at level 5: a bare widget of the field's size on a
// precise 10 ms timer, with two 10-pixel cells repainted each tick, as a worm
// that moves one cell paints its new head and the cell its tail left.
// Usage: tickfloor_bench SECONDS.

namespace petlyashka::bench {
namespace {

constexpr int kCell = 10;
constexpr int kIntervalMs = 10;

class Field final : public QWidget {
 public:
  Field() {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(632, 426);
  }

  void Step() {
    const int tail = head_;
    head_ = (head_ + kCell) % (width() - kCell);
    update(QRect(tail, 0, kCell, kCell));
    update(QRect(head_, 0, kCell, kCell));
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor(0, 128, 0));
    painter.fillRect(head_, 0, kCell, kCell, Qt::black);
  }

 private:
  int head_ = 0;
};

}  // namespace
}  // namespace petlyashka::bench

int main(int argc, char* argv[]) {
  using namespace petlyashka::bench;
  const std::span arguments(argv, static_cast<std::size_t>(argc));
  const int seconds = arguments.size() == 2 ? std::atoi(arguments[1]) : 0;
  if (seconds <= 0) {
    std::cerr << "usage: tickfloor_bench SECONDS\n";
    return 2;
  }
  QApplication app(argc, argv);
  Field field;
  field.show();
  QTimer tick;
  tick.setTimerType(Qt::PreciseTimer);
  tick.setInterval(kIntervalMs);
  QObject::connect(&tick, &QTimer::timeout, &field, &Field::Step);

  double cpuBefore = 0;
  std::chrono::steady_clock::time_point started;
  // A second to settle first, as the game's bench starts from a shown window.
  QTimer::singleShot(1000, Qt::PreciseTimer, [&] {
    cpuBefore = CpuSeconds();
    started = std::chrono::steady_clock::now();
    tick.start();
  });
  QTimer::singleShot(1000 + seconds * 1000, Qt::PreciseTimer, [] { QCoreApplication::exit(0); });
  QApplication::exec();
  const std::chrono::duration<double> played = std::chrono::steady_clock::now() - started;
  PrintRow("tick floor: bare Qt widget, 10 ms timer, two cells a tick: CPU, share of a core",
           Goal::Info, 0, 100 * (CpuSeconds() - cpuBefore) / played.count(), "%", 2);
  return 0;
}
