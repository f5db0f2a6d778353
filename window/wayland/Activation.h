#pragma once

class QWidget;

namespace petlyashka {

// Asks for the window to become the active one, where Qt can ask safely.
void Activate(QWidget& window);

}  // namespace petlyashka
