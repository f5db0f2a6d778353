#pragma once

#include <QByteArray>

namespace petlyashka {

// The launcher's start-up id (DESKTOP_STARTUP_ID), which a launcher shows the
// game as starting by until the game says it has. Qt's xcb platform takes it
// out of the environment as it connects and says so once the window shows.

// Keeps the id for a start anew, and puts it last in the environment: glibc's
// unsetenv moves every variable behind it one place down, and a getenv on
// another thread at that moment (the font thread) can miss one of them; at
// the end there is nothing behind it to move. Returns the id, empty where
// there is none.
QByteArray KeepStartupId();

// Puts id back for a start anew, which still owes the launcher the end of its
// start-up notice.
void GiveBackStartupId(const QByteArray& id);

}  // namespace petlyashka
