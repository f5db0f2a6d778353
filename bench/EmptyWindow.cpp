#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QWidget>

// The baseline that the game's start-up time and memory are held against: a
// plain Qt main window with the game's menu bar, place, size and field
// colour, and nothing else.
int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  QMenuBar* bar = window.menuBar();
  bar->addAction(QStringLiteral("Старт"));
  bar->addAction(QStringLiteral("Очки"));
  bar->addAction(QStringLiteral("0"));
  QMenu* levels = bar->addMenu(QStringLiteral("Уровень сложности"));
  for (const char* level : {"1", "2", "3", "4", "5"}) {
    levels->addAction(QString::fromLatin1(level));
  }
  bar->addAction(QStringLiteral("Выход"));

  auto* field = new QWidget;
  field->setFixedSize(632, 426);
  QPalette palette = field->palette();
  palette.setColor(QPalette::Window, QColor(0, 128, 0));
  field->setPalette(palette);
  field->setAutoFillBackground(true);
  window.setCentralWidget(field);
  window.move(192, 166);
  window.show();
  return QApplication::exec();
}
