#pragma once

class QMenuBar;
class QWidget;

namespace petlyashka {

// Keeps every menu bar in its window, also on a desktop that offers to show
// menus in a global menu of its own. Application-wide: once the application
// object is made, before the first menu bar is.
void KeepMenuBarsInWindows();

// The window's menu bar as the player sees it. The item
// that has the keyboard, after Alt or F10, is framed, so that the player sees
// that the keys now serve the menu. Access keys are underlined only while Alt
// is held or the bar has the keyboard, as on desktops that hide keyboard cues.
QMenuBar* NewMenuBar(QWidget* window);

}  // namespace petlyashka
