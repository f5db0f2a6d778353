#include "StartupId.h"

#include <QByteArray>

namespace petlyashka {

namespace {

constexpr const char* kStartupId = "DESKTOP_STARTUP_ID";

QByteArray& Kept() {
  static QByteArray id;
  return id;
}

}  // namespace

void KeepStartupId() {
  if (!qEnvironmentVariableIsSet(kStartupId)) {
    return;
  }
  Kept() = qgetenv(kStartupId);
  qunsetenv(kStartupId);
  qputenv(kStartupId, Kept());
}

void GiveBackStartupId() {
  if (!Kept().isEmpty()) {
    qputenv(kStartupId, Kept());
  }
}

}  // namespace petlyashka
