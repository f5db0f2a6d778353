#include "OpenFiles.h"

#include <sys/resource.h>
#include <QByteArray>
#include <cstdio>
#include <cstdlib>

namespace petlyashka {

namespace {

// Workaround(dbus-pipe, Qt 6.4.2): short of files, Qt's D-Bus thread hangs the window.
// The game holds about ten open at once, twice that with a session bus and a
// screen reader's bridge, and more for a moment while it loads its
// libraries. With too few, Qt's D-Bus thread gets no pipe and the window it
// has begun to show waits for that thread for good, black and deaf to every
// close.
constexpr rlim_t kOpenFilesNeeded = 64;

}  // namespace

void EnsureOpenFiles() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= kOpenFilesNeeded) {
    return;
  }
  if (limit.rlim_max >= kOpenFilesNeeded) {
    limit.rlim_cur = kOpenFilesNeeded;
    if (setrlimit(RLIMIT_NOFILE, &limit) == 0) {
      return;
    }
  }
  const QByteArray line = "petlyashka: the game could not start: it needs to open " +
                          QByteArray::number(static_cast<qulonglong>(kOpenFilesNeeded)) +
                          " files at once, and may open only " +
                          QByteArray::number(static_cast<qulonglong>(limit.rlim_cur)) +
                          " (ulimit -n)\n";
  std::fputs(line.constData(), stderr);
  std::exit(1);
}

}  // namespace petlyashka
