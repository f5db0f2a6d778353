/*
 * Carries the launcher's id across a restart, from the first start's environment to the next.
 */
#include "StartupId.h"

namespace petlyashka {

namespace {

constexpr const char* kStartupId = "DESKTOP_STARTUP_ID";

}  // namespace

QByteArray KeepStartupId() {
  if (!qEnvironmentVariableIsSet(kStartupId)) {
    return {};
  }
  QByteArray id = qgetenv(kStartupId);
  // Setting an existing variable keeps its slot, so it is removed first.
  qunsetenv(kStartupId);
  qputenv(kStartupId, id);
  return id;
}

void GiveBackStartupId(const QByteArray& id) {
  if (!id.isEmpty()) {
    qputenv(kStartupId, id);
  }
}

}  // namespace petlyashka
