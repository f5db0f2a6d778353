/*
 * Tells Wayland by the prefix of Qt's platform name.
 */
#include "OnWayland.h"

#include <QGuiApplication>

namespace petlyashka {

bool OnWayland() {
  // Before the application object exists the name is empty, giving false.
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace petlyashka
