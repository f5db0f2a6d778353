#pragma once

#include <functional>

class QAction;
class QObject;

namespace petlyashka {

// Binds a menu item to the command it runs, for as long as context lives.
// While a message box is open the main window takes no input, and then the
// command does not run by any route: Qt keeps the mouse, the keys and the
// access keys from a window that a box blocks, but an accessibility client's
// "Press" or a plain trigger() reaches the item without passing through the
// window. The items stay enabled all the while, so nothing turns grey.
void BindCommand(QAction* item, QObject* context, std::function<void()> command);

}  // namespace petlyashka
