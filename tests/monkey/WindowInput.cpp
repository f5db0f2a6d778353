/*
 * Builds the event sequences behind a key press or a click and feeds them straight to a window.
 * PressKey wraps the key in presses and releases of its modifiers; both menu functions work out an
 * item's centre and pass it to Click, which stamps its events from one shared, growing clock.
 */
#include "WindowInput.h"

#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QWindow>
#include <algorithm>
#include <array>

namespace petlyashka::monkey {

namespace {

struct Modifier {
  Qt::KeyboardModifier flag;
  int key;
};

// No entry for the keypad flag, which has no key of its own; PressKey adds it separately.
constexpr std::array kModifiers{
    Modifier{Qt::ShiftModifier, Qt::Key_Shift},
    Modifier{Qt::ControlModifier, Qt::Key_Control},
    Modifier{Qt::AltModifier, Qt::Key_Alt},
    Modifier{Qt::MetaModifier, Qt::Key_Meta},
};

// What a keyboard would type with the key, as far as it is a character.
QString TextOf(int key, Qt::KeyboardModifiers modifiers) {
  if (key < 0x20 || key > 0xFFFF || modifiers.testFlag(Qt::ControlModifier)) {
    return {};
  }
  const QChar character(static_cast<char16_t>(key));
  return character.isPrint() ? QString(character) : QString();
}

// Far enough apart that no two clicks make a double click.
int NextClickTime() {
  static int time = 0;
  // The first click gets 1000 and 2000, the next press 3000, so presses are 2000 ms apart.
  time += 1000;
  return time;
}

}  // namespace

void PressKey(QWindow& window, int key, Qt::KeyboardModifiers modifiers) {
  Qt::KeyboardModifiers held;
  for (const Modifier& modifier : kModifiers) {
    if (modifiers.testFlag(modifier.flag)) {
      // Sent before its own flag joins held: with Shift and Control, Shift carries none and
      // Control carries Shift.
      qt_handleKeyEvent(&window, QEvent::KeyPress, modifier.key, held);
      held |= modifier.flag;
    }
  }
  held |= modifiers & Qt::KeypadModifier;
  const QString text = TextOf(key, modifiers);
  qt_handleKeyEvent(&window, QEvent::KeyPress, key, held, text);
  qt_handleKeyEvent(&window, QEvent::KeyRelease, key, held, text);
  // Released in reverse order, each flag cleared before its event goes out.
  std::for_each(kModifiers.rbegin(), kModifiers.rend(), [&](const Modifier& modifier) {
    if (modifiers.testFlag(modifier.flag)) {
      held &= ~modifier.flag;
      qt_handleKeyEvent(&window, QEvent::KeyRelease, modifier.key, held);
    }
  });
}

void Click(QWindow& window, QPoint at) {
  const QPointF local(at);
  const QPointF global(window.mapToGlobal(at));
  qt_handleMouseEvent(&window, local, global, Qt::LeftButton, Qt::LeftButton,
                      QEvent::MouseButtonPress, Qt::NoModifier, NextClickTime());
  // The state is already NoButton, since the left button is up by then.
  qt_handleMouseEvent(&window, local, global, Qt::NoButton, Qt::LeftButton,
                      QEvent::MouseButtonRelease, Qt::NoModifier, NextClickTime());
}

void ClickMenuBarItem(QMenuBar& bar, QAction* item) {
  QWidget* window = bar.window();
  if (QWindow* handle = window->windowHandle()) {
    Click(*handle, bar.mapTo(window, bar.actionGeometry(item).center()));
  }
}

void ClickMenuItem(QMenu& menu, QAction* item) {
  QWindow* handle = menu.windowHandle();
  // A closed menu is skipped silently, so open it first.
  if (menu.isVisible() && handle != nullptr) {
    Click(*handle, menu.actionGeometry(item).center());
  }
}

}  // namespace petlyashka::monkey
