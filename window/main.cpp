#include <QApplication>

#include "GameIcon.h"
#include "Unit1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // Ties the window to its desktop entry, so task bars show its name and icon.
  QGuiApplication::setDesktopFileName(petlyashka::kDesktopId);
  QApplication::setWindowIcon(petlyashka::PaintedIcon());
  petlyashka::TForm1 Form1;
  Form1.show();
  // Nothing becomes active by itself without a window manager, and the game
  // points the worm left only once its window is active.
  Form1.activateWindow();
  petlyashka::UseThemeIconAfterFirstFrame(Form1.windowHandle());
  return QApplication::exec();
}
