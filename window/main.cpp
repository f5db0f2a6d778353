#include <QApplication>

#include "Unit1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  petlyashka::TForm1 Form1;
  Form1.show();
  // Nothing becomes active by itself without a window manager, and the game
  // points the worm left only once its window is active.
  Form1.activateWindow();
  return QApplication::exec();
}
