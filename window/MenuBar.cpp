#include "MenuBar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace petlyashka {

namespace {

// Over the application's own style.
// Workaround(menu-bar-keyboard-cue, Qt 6.4.2): Fusion shows no bar item as having the keyboard.
// Qt's Fusion draws a bar item only once its drop-down is open (selected and
// sunken); an item that merely has the keyboard looks like any other.
class KeyboardCueStyle final : public QProxyStyle {
 public:
  explicit KeyboardCueStyle(QMenuBar* bar)
      : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), bar_(bar) {
    setParent(bar);
    // Keys go to the window, or to the bar once it has the keyboard.
    bar->installEventFilter(this);
    bar->parentWidget()->installEventFilter(this);
  }

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_UnderlineShortcut) {
      return altHeld_ || bar_->hasFocus() ? 1 : 0;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuBarItem || item == nullptr || !HasKeyboard(*item)) {
      QProxyStyle::drawControl(element, option, painter, widget);
      return;
    }
    const QColor highlight = item->palette.highlight().color();
    QStyleOptionMenuItem tinted = *item;
    tinted.palette.setColor(QPalette::Window, Tinted(item->palette.window().color(), highlight));
    QProxyStyle::drawControl(element, &tinted, painter, widget);
    painter->save();
    painter->setPen(highlight);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(item->rect.adjusted(0, 0, -1, -1));
    painter->restore();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        const auto* key = static_cast<const QKeyEvent*>(event);
        ShowAltHeld(key->key() == Qt::Key_Alt ? event->type() == QEvent::KeyPress
                                              : key->modifiers().testFlag(Qt::AltModifier));
        break;
      }
      case QEvent::WindowDeactivate:  // the release may go to another window
        ShowAltHeld(false);
        break;
      default:
        break;
    }
    return QProxyStyle::eventFilter(watched, event);
  }

 private:
  static constexpr int kTintAlpha = 64;

  // The item the arrows move and Enter chooses; with its drop-down open the
  // style underneath draws it already.
  [[nodiscard]] bool HasKeyboard(const QStyleOptionMenuItem& item) const {
    return item.state.testFlag(State_Selected) && !item.state.testFlag(State_Sunken) &&
           bar_->hasFocus();
  }

  // A touch of the highlight over the bar's own colour.
  static QColor Tinted(const QColor& under, const QColor& highlight) {
    const auto mix = [](int bar, int tint) {
      return (bar * (255 - kTintAlpha) + tint * kTintAlpha) / 255;
    };
    return {mix(under.red(), highlight.red()), mix(under.green(), highlight.green()),
            mix(under.blue(), highlight.blue())};
  }

  void ShowAltHeld(bool held) {
    if (held != altHeld_) {
      altHeld_ = held;
      bar_->update();
    }
  }

  QMenuBar* bar_;
  bool altHeld_ = false;
};

}  // namespace

void KeepMenuBarsInWindows() {
  // Where a desktop runs a global menu, Qt would hand a bar over to it and
  // take it out of the window.
  // Workaround(global-menu, Qt 6.4.2; 6.8.2 too): setNativeMenuBar(false) is not enough.
  // A bar's own setNativeMenuBar(false) still leaves its window registered
  // with the global menu once the window is made. The application-wide
  // attribute, in force before the bar is made, keeps Qt from offering it at
  // all.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
}

QMenuBar* NewMenuBar(QWidget* window) {
  auto* bar = new QMenuBar(window);
  bar->setStyle(new KeyboardCueStyle(bar));
  return bar;
}

}  // namespace petlyashka
