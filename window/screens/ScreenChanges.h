#pragma once

#include <functional>

class QObject;

namespace petlyashka {

// Calls changed, once the event loop is free again, whenever a monitor is
// added, removed, moved or resized, its free area changes or another becomes
// the primary one, for as long as context lives. Qt has settled its screens
// and the windows on them by then.
void OnScreenChanges(QObject& context, std::function<void()> changed);

}  // namespace petlyashka
