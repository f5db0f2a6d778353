#include <QApplication>
#include <algorithm>
#include <array>

#include "CloseRequests.h"
#include "DisplayServer.h"
#include "FontsAhead.h"
#include "GameIcon.h"
#include "Limits.h"
#include "Unit1.h"
#include "WholeScale.h"
#include "WindowFrame.h"

int main(int argc, char* argv[]) {
  petlyashka::EnsureLimits();
  petlyashka::ChooseWholeScale();
  // The game reads no command line, but QApplication would: -reverse would
  // mirror the menu bar and -style restyle it. Qt gets the program's path
  // alone, which the application's title is made from.
  int qtArgc = std::min(argc, 1);
  std::array<char*, 2> qtArgv{*argv, nullptr};  // argv[argc] is null
  petlyashka::DisplayServerStart starting;
  petlyashka::FontsAhead fonts;
  QApplication app(qtArgc, qtArgv.data());
  fonts.Ready();
  starting.Started();
  // Ties the window to its desktop entry, so task bars show its name and icon.
  QGuiApplication::setDesktopFileName(petlyashka::kDesktopId);
  petlyashka::LetCloseRequestsThroughBoxes();
  int code = 0;
  {
    petlyashka::TForm1 Form1;
    petlyashka::AskForFixedFrame(Form1);
    petlyashka::FitWholeScale(Form1, petlyashka::TForm1::kOuterTopLeft);
    // Only now that the form has its native window: Qt sends the icon of a
    // window it makes twice over. This way it goes to the X server once,
    // still before the window maps.
    QApplication::setWindowIcon(petlyashka::PaintedIcon());
    Form1.show();
    // Nothing becomes active by itself without a window manager, and the game
    // points the worm left only once its window is active.
    Form1.activateWindow();
    code = QApplication::exec();
  }
  petlyashka::LeaveDisplayServer(code);
  return code;
}
