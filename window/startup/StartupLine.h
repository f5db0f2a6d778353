#pragma once

#include <QByteArrayView>

namespace petlyashka {

// Tells the player, in one line on standard error, "petlyashka: " and text:
// why the game cannot start, or what of its environment it leaves aside. The
// line takes no memory of its own, so that it gets out also where memory has
// run out, and no other thread's output comes into it.
void WriteStartupLine(QByteArrayView text);

}  // namespace petlyashka
