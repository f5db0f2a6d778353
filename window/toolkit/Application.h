#pragma once

#include <QString>
#include <QStringView>

namespace petlyashka {

// The title every message box carries: the file name the program was started
// from, without its folder, cut before the first full stop, with every
// character after the first in lower case ("GAME.V2.EXE" gives "Game").
QString ApplicationTitle(QStringView startedFrom);
QString ApplicationTitle();  // of the running program

// Closing the main window asks the application to end. The handler that asked
// runs on to its end; message boxes open now close by themselves, later ones
// close at once, and timers tick no more; then the event loop ends with code
// 0, which the process ends with.
void RequestEnd();
[[nodiscard]] bool Ending();

}  // namespace petlyashka
