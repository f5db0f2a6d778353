/*
 * Funnels every kind of monitor change into one single-shot timer, whose timeout calls back from
 * the event loop, never from inside a Qt signal.
 */
#include "ScreenChanges.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <memory>

namespace petlyashka {

// The timer is context's child and receives all the signals, so the watching ends when context is
// destroyed.
void OnScreenChanges(QObject& context, std::function<void()> changed) {
  // One call for a burst of changes: a new layout moves and resizes several
  // monitors at once.
  auto* settled = new QTimer(&context);
  settled->setSingleShot(true);
  // Each further signal restarts the timer, so changes that arrive together end in one call.
  settled->setInterval(0);
  QObject::connect(settled, &QTimer::timeout, &context, std::move(changed));
  const auto watch = [settled](QScreen* screen) {
    QObject::connect(screen, &QScreen::geometryChanged, settled, qOverload<>(&QTimer::start));
    QObject::connect(screen, &QScreen::availableGeometryChanged, settled,
                     qOverload<>(&QTimer::start));
  };
  for (QScreen* screen : QGuiApplication::screens()) {
    watch(screen);
  }
  auto* application = qGuiApp;
  QObject::connect(application, &QGuiApplication::screenAdded, settled,
                   [settled, watch](QScreen* s) {
                     // The loop above reached only the monitors present at the call.
                     watch(s);
                     settled->start();
                   });
  QObject::connect(application, &QGuiApplication::screenRemoved, settled,
                   qOverload<>(&QTimer::start));
  QObject::connect(application, &QGuiApplication::primaryScreenChanged, settled,
                   qOverload<>(&QTimer::start));
}

}  // namespace petlyashka
