#pragma once

#include <vector>

#include "Placement.h"

namespace petlyashka {

// Every monitor Qt knows, the primary first, in the screen's own pixels.
std::vector<Monitor> PlatformMonitors();

}  // namespace petlyashka
