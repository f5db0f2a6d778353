#include <QApplication>
#include <algorithm>
#include <array>

#include "CloseRequests.h"
#include "DisplayServer.h"
#include "GameIcon.h"
#include "Unit1.h"
#include "WholeScale.h"
#include "WindowFrame.h"

int main(int argc, char* argv[]) {
  petlyashka::ChooseDisplayServer();
  petlyashka::ChooseWholeScale();
  // The game reads no command line, but QApplication would: -reverse would
  // mirror the menu bar and -style restyle it. Qt gets the program's path
  // alone, which the application's title is made from.
  int qtArgc = std::min(argc, 1);
  std::array<char*, 2> qtArgv{*argv, nullptr};  // argv[argc] is null
  QApplication app(qtArgc, qtArgv.data());
  // Ties the window to its desktop entry, so task bars show its name and icon.
  QGuiApplication::setDesktopFileName(petlyashka::kDesktopId);
  QApplication::setWindowIcon(petlyashka::PaintedIcon());
  petlyashka::LetCloseRequestsThroughBoxes();
  int code = 0;
  {
    petlyashka::TForm1 Form1;
    petlyashka::AskForFixedFrame(Form1);
    Form1.show();
    // Nothing becomes active by itself without a window manager, and the game
    // points the worm left only once its window is active.
    Form1.activateWindow();
    petlyashka::UseThemeIconAfterFirstFrame(Form1.windowHandle());
    code = QApplication::exec();
  }
  petlyashka::LeaveDisplayServer(code);
  return code;
}
