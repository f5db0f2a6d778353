#pragma once

class QWidget;

namespace petlyashka {

// Ties the application to its desktop entry, so that task bars show its name
// and icon. Once the application object is made, before any window is.
void TieToDesktopEntry();

// Gives the window the game's icon, shows it and makes it active. Once the
// window has its native window and before it is first shown.
void ShowOnDesktop(QWidget& window);

}  // namespace petlyashka
