#include <QApplication>

#include "CloseRequests.h"
#include "CloseThroughBoxes.h"
#include "DesktopEntry.h"
#include "DisplayServer.h"
#include "FontsAhead.h"
#include "Limits.h"
#include "MenuBar.h"
#include "QtArguments.h"
#include "StartupId.h"
#include "Unit1.h"
#include "WholeScale.h"
#include "WindowFrame.h"

// The start-up, step by step; each step says in its own header why it comes
// where it does.
int main(int argc, char* argv[]) {
  petlyashka::EnsureLimits();
  petlyashka::ChooseWholeScale();
  petlyashka::QtArguments arguments(argc, argv);
  petlyashka::DisplayServerStart starting;
  petlyashka::KeepStartupId();
  petlyashka::FontsAhead fonts;
  QApplication app(arguments.count, arguments.values.data());
  fonts.Ready();
  starting.Started();
  petlyashka::TieToDesktopEntry();
  petlyashka::KeepMenuBarsInWindows();
  petlyashka::LetX11CloseRequestsThroughBoxes();
  petlyashka::LetQtCloseRequestsThroughBoxes();
  int code = 0;
  {
    petlyashka::TForm1 Form1;
    petlyashka::AskForFixedFrame(Form1);
    petlyashka::FitWholeScale(Form1);
    petlyashka::ShowOnDesktop(Form1);
    code = QApplication::exec();
  }
  petlyashka::LeaveDisplayServer(code);
  return code;
}
