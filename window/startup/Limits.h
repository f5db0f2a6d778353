#pragma once

namespace petlyashka {

// Makes sure the process may hold the open files and the address space that
// Qt needs to start and the game to run: a soft limit below that is raised as
// far as its hard limit allows, and where that is too little the game says
// so in one line on standard error and ends with code 1. Should memory run
// out all the same, where nothing catches it, the game ends the same way
// rather than with an abort and a core dump. Call first thing in main(),
// before Qt starts.
void EnsureLimits();

}  // namespace petlyashka
