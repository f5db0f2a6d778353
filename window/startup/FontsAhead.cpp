#include "FontsAhead.h"

#include <fontconfig/fontconfig.h>
#include <malloc.h>
#include <sys/resource.h>
#include <clocale>
#include <system_error>

namespace petlyashka {

namespace {

// Workaround(fontconfig-short-of-memory, fontconfig 2.14): fontconfig crashes short of memory.
// A thread costs its stack and, at its first allocation, a heap of its own of
// 64 MiB of address space. Where the address space is bounded, that is taken
// from what Qt needs to start; and fontconfig 2.14, short of memory while it
// parses, crashes.
bool AddressSpaceBounded() {
  rlimit limit{};
  return getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur != RLIM_INFINITY;
}

}  // namespace

FontsAhead::FontsAhead() {
  if (AddressSpaceBounded()) {
    return;
  }
  // Workaround(fonts-ahead-race, Qt 6.4.2; 6.8.2 too): Qt changes the environment while fonts load.
  // The thread reads the environment and the numbers' locale as it parses,
  // and glibc guards neither against a change. Qt changes both as it starts:
  // it sets the locale from the environment, done here first so that Qt's
  // setting finds it set (Qt may go on to make the character type UTF-8, which
  // the parser's ASCII reads the same), and it takes out the start-up id,
  // which KeepStartupId has put where taking it out moves nothing.
  std::setlocale(LC_ALL, "");
  try {
    loading_ = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
    // No thread to spare: Qt loads the configuration itself when it needs it.
  }
}

FontsAhead::~FontsAhead() {
  if (loading_.joinable()) {
    loading_.join();
    // The parser frees most of what it takes as it goes, and the thread's
    // heap would keep those pages for the rest of the game.
    malloc_trim(0);
  }
}

}  // namespace petlyashka
