#pragma once

namespace petlyashka {

// Makes sure the process may hold open the files and sockets Qt needs to
// start and run: a lower limit is raised as far as the system allows, and
// where it allows too few the game says so in one line on standard error and
// ends with code 1. Call before the application object is made.
void EnsureOpenFiles();

}  // namespace petlyashka
