#pragma once

#include <QPoint>
#include <Qt>

class QAction;
class QMenu;
class QMenuBar;
class QWindow;

namespace petlyashka::monkey {

// Input as the platform hands it to Qt: through the window system interface
// to a window, delivered at once and without running the event loop, so that
// Qt's own routing, modality and popup handling decide where it goes, as for
// a player's keyboard and mouse.

// A key pressed and released, with the modifier keys held around it.
void PressKey(QWindow& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// A left click at a point of the window.
void Click(QWindow& window, QPoint at);

// A click on an item of a menu bar, or of a drop-down menu that is open.
void ClickMenuBarItem(QMenuBar& bar, QAction* item);
void ClickMenuItem(QMenu& menu, QAction* item);

}  // namespace petlyashka::monkey
