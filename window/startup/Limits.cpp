#include "Limits.h"

#include <sys/resource.h>
#include <QByteArray>
#include <cstdlib>
#include <exception>
#include <new>
#include <optional>

#include "StartupLine.h"

namespace petlyashka {

namespace {

// Workaround(dbus-pipe, Qt 6.4.2): short of files, Qt's D-Bus thread hangs the window.
// The game holds about ten open at once, twice that with a session bus and a
// screen reader's bridge, and more for a moment while it loads its
// libraries. With too few, Qt's D-Bus thread gets no pipe and the window it
// has begun to show waits for that thread for good, black and deaf to every
// close.
constexpr rlim_t kOpenFilesNeeded = 64;

constexpr rlim_t kMiB = rlim_t{1} << 20;

// Short of address space, Qt 6.4 and 6.8 end their start in every way but a
// clean one: a hang, GLib's abort in malloc, an uncaught std::bad_alloc, or a
// thread that cannot start; and where that happens depends on the fonts and
// plugins installed. A real start with a lost game and its box, with the
// accessibility bridge on, peaked at 290 MiB of address space on X11 and
// 475 MiB on Wayland at scale 1, and at 520 MiB on X11 at scale 3 (Debian 12,
// Qt 6.4.2; on Debian 13, Qt 6.8.2, 285, 370 and 450 MiB): most of it
// libraries mapped (Mesa's LLVM alone on Wayland) and the 64 MiB heap glibc
// reserves for each thread. Twice the largest leaves room for a desktop's
// plugins.
constexpr rlim_t kAddressSpaceNeeded = 1024 * kMiB;

using Resource = decltype(RLIMIT_AS);

// The soft limit of resource, where it is below needed and its hard limit
// does not allow needed; where the hard limit allows it, the soft limit is
// raised to needed.
std::optional<rlim_t> TooLow(Resource resource, rlim_t needed) {
  rlimit limit{};
  if (getrlimit(resource, &limit) != 0 || limit.rlim_cur >= needed) {
    return std::nullopt;
  }
  if (limit.rlim_max >= needed) {
    const rlim_t allowed = limit.rlim_cur;
    limit.rlim_cur = needed;
    if (setrlimit(resource, &limit) == 0) {
      return std::nullopt;
    }
    limit.rlim_cur = allowed;
  }
  return limit.rlim_cur;
}

QByteArray Number(rlim_t number) {
  return QByteArray::number(static_cast<qulonglong>(number));
}

[[noreturn]] void CannotStart(const QByteArray& why) {
  WriteStartupLine("the game could not start: " + why);
  std::exit(1);
}

std::terminate_handler previousTerminate = nullptr;

// An uncaught std::bad_alloc, from Qt's start or the game's own start-up, is
// no fault of the game's to dump core for: it ends there, with its line. The
// stack is not unwound first, so nothing of Qt's half-made state runs again.
[[noreturn]] void Terminate() {
  if (const std::exception_ptr error = std::current_exception(); error != nullptr) {
    try {
      std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
      WriteStartupLine("the game ran out of memory");
      std::_Exit(1);
    } catch (...) {
    }
  }
  if (previousTerminate != nullptr) {
    previousTerminate();
  }
  std::abort();
}

}  // namespace

void EnsureLimits() {
  if (const std::optional<rlim_t> files = TooLow(RLIMIT_NOFILE, kOpenFilesNeeded)) {
    CannotStart("it needs to open " + Number(kOpenFilesNeeded) +
                " files at once, and may open only " + Number(*files) + " (ulimit -n)");
  }
  if (const std::optional<rlim_t> bytes = TooLow(RLIMIT_AS, kAddressSpaceNeeded)) {
    CannotStart("it needs " + Number(kAddressSpaceNeeded / kMiB) +
                " MiB of address space, and may have only " + Number(*bytes / kMiB) +
                " MiB (ulimit -v)");
  }
  previousTerminate = std::set_terminate(&Terminate);
}

}  // namespace petlyashka
