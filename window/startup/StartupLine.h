#pragma once

#include <QByteArrayView>

namespace petlyashka {

// Tells the player, in one line on standard error, "petlyashka: " and text:
// why the game cannot start, or what of its environment it leaves aside. The
// line goes out in one write and takes no memory of its own, so that it gets
// out whole also where memory has run out.
void WriteStartupLine(QByteArrayView text);

}  // namespace petlyashka
