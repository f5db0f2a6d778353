#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "Row.h"
#include "Stats.h"

// Start-up time and peak memory of the game under a real X server, against a
// plain Qt main window (empty_window), started alternately so that both meet
// the same server, caches and machine load.
//
// "First frame shown" is read off the screen itself: a pixel in the middle of
// the field turns the field's green. The server runs without a window
// manager and with a black root, and Qt maps its window without a background,
// so the pixel changes only when the first frame has been drawn.
//
// "Mapped" is when the X server maps the program's window: it reports every
// window mapped on the root, and nothing else maps one there.
//
// "Settled" is the last time within the first second that anything was drawn
// on the screen at all, as the server's damage reports on the root window
// show it: whatever a program still paints after its first frame (a second
// layout, a late style or icon) moves it, while the first frame does not.

namespace petlyashka::bench {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kProbeX = 192 + 316;  // the window's place plus half the field
constexpr int kProbeY = 166 + 250;  // below any menu bar, inside the field
constexpr unsigned long kFieldGreen = 0x008000;
constexpr auto kPollEvery = std::chrono::microseconds(250);
constexpr auto kGiveUpAfter = std::chrono::seconds(30);
// Start-up is watched this long; the peak memory is read when it is over.
constexpr auto kWatch = std::chrono::seconds(1);
constexpr int kRuns = 15;
// The game's start-up against the empty window's.
constexpr double kSlowest = 1.03;

struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayHandle = std::unique_ptr<Display, DisplayCloser>;

// What happened on the screen since the last look.
struct Seen {
  bool drawn = false;
  bool mapped = false;
};

// Every drawing on the screen, reported once per batch: the report re-arms
// when the bench takes the damage away; and every window mapped on it.
class ScreenDamage {
 public:
  explicit ScreenDamage(Display* display) : display_(display) {
    int error = 0;
    if (XDamageQueryExtension(display, &eventBase_, &error) != 0) {
      damage_ = XDamageCreate(display, DefaultRootWindow(display), XDamageReportNonEmpty);
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  }
  ScreenDamage(const ScreenDamage&) = delete;
  ScreenDamage& operator=(const ScreenDamage&) = delete;
  ScreenDamage(ScreenDamage&&) = delete;
  ScreenDamage& operator=(ScreenDamage&&) = delete;
  ~ScreenDamage() {
    if (damage_ != 0) {
      XDamageDestroy(display_, damage_);
    }
  }

  [[nodiscard]] bool Available() const { return damage_ != 0; }

  // Forgets what was drawn so far.
  void Clear() {
    XSync(display_, False);
    while (Look().drawn) {
    }
  }

  // What was drawn or mapped since the last call.
  Seen Look() {
    Seen seen;
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      seen.drawn = seen.drawn || event.type == eventBase_ + XDamageNotify;
      seen.mapped = seen.mapped || event.type == MapNotify;
    }
    if (seen.drawn) {
      XDamageSubtract(display_, damage_, None, None);
    }
    return seen;
  }

 private:
  Display* display_;
  int eventBase_ = 0;
  Damage damage_ = 0;
};

unsigned long ProbePixel(Display* display) {
  XImage* image =
      XGetImage(display, DefaultRootWindow(display), kProbeX, kProbeY, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) {
    return 0;
  }
  const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFFU;
  XDestroyImage(image);
  return pixel;
}

bool ScreenClear(Display* display) {
  const auto deadline = Clock::now() + kGiveUpAfter;
  while (ProbePixel(display) == kFieldGreen) {
    if (Clock::now() > deadline) {
      return false;
    }
    std::this_thread::sleep_for(kPollEvery);
  }
  return true;
}

struct Run {
  double mappedMs;
  double firstFrameMs;
  double settledMs;
  double paints;  // damage reports in the first second
  double peakRssMiB;
  double libraries;
};

// Watches the screen from the start for kWatch: when the window was mapped,
// when the field first shows green, and when the last paint came.
struct Watch {
  std::optional<double> mappedMs;
  std::optional<double> firstFrameMs;
  double settledMs = 0;
  int paints = 0;
};

Watch WatchStartUp(Display* display, ScreenDamage& damage, Clock::time_point started, pid_t child) {
  Watch watch;
  while (Clock::now() - started < kWatch || !watch.firstFrameMs) {
    const Milliseconds now = Clock::now() - started;
    const Seen seen = damage.Look();
    if (seen.mapped && !watch.mappedMs) {
      watch.mappedMs = now.count();
    }
    if (seen.drawn) {
      watch.settledMs = now.count();
      ++watch.paints;
    }
    if (!watch.firstFrameMs && ProbePixel(display) == kFieldGreen) {
      watch.firstFrameMs = now.count();
    }
    if (!watch.firstFrameMs &&
        (Clock::now() - started > kGiveUpAfter || waitpid(child, nullptr, WNOHANG) == child)) {
      break;  // it ended, or gave up, before it showed anything
    }
    std::this_thread::sleep_for(kPollEvery);
  }
  return watch;
}

// The shared libraries the program has mapped, each counted once.
int LibrariesMapped(pid_t pid) {
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  std::set<std::string> libraries;
  std::string line;
  while (std::getline(maps, line)) {
    const auto path = line.find('/');
    if (path != std::string::npos && line.find(".so", path) != std::string::npos) {
      libraries.insert(line.substr(path));
    }
  }
  return static_cast<int>(libraries.size());
}

std::optional<Run> Measure(Display* display, ScreenDamage& damage, const std::string& program) {
  if (!ScreenClear(display)) {
    std::cerr << "startup_bench: the screen is not clear before " << program << '\n';
    return std::nullopt;
  }
  damage.Clear();
  std::string name = program;
  const std::array<char*, 2> arguments{name.data(), nullptr};
  const auto started = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execv(program.c_str(), arguments.data());
    _exit(127);
  }
  if (child < 0) {
    return std::nullopt;
  }
  const Watch watch = WatchStartUp(display, damage, started, child);
  const int libraries = LibrariesMapped(child);
  kill(child, SIGTERM);
  int status = 0;
  rusage usage{};
  while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  if (!watch.firstFrameMs || !watch.mappedMs) {
    std::cerr << "startup_bench: " << program << " showed no frame (status " << status << ")\n";
    return std::nullopt;
  }
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-union-access): glibc declares it in a union
  const double peakRssMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
  return Run{*watch.mappedMs, *watch.firstFrameMs,
             watch.settledMs, static_cast<double>(watch.paints),
             peakRssMiB,      static_cast<double>(libraries)};
}

struct Series {
  std::vector<double> mappedMs;
  std::vector<double> firstFrameMs;
  std::vector<double> settledMs;
  std::vector<double> paints;
  std::vector<double> peakRssMiB;
  std::vector<double> libraries;

  void Add(const Run& run) {
    mappedMs.push_back(run.mappedMs);
    firstFrameMs.push_back(run.firstFrameMs);
    settledMs.push_back(run.settledMs);
    paints.push_back(run.paints);
    peakRssMiB.push_back(run.peakRssMiB);
    libraries.push_back(run.libraries);
  }
};

double Median(const std::vector<double>& samples) {
  return Percentile(samples, 0.5);
}

}  // namespace
}  // namespace petlyashka::bench

int main(int argc, char* argv[]) {
  using namespace petlyashka::bench;
  const std::span arguments(argv, static_cast<std::size_t>(argc));
  if (arguments.size() != 3) {
    std::cerr << "usage: startup_bench GAME BASELINE  (with DISPLAY set)\n";
    return 2;
  }
  const DisplayHandle display(XOpenDisplay(nullptr));
  if (!display) {
    std::cerr << "startup_bench: no X display\n";
    return 2;
  }
  ScreenDamage damage(display.get());
  if (!damage.Available()) {
    std::cerr << "startup_bench: the X server has no damage extension\n";
    return 2;
  }
  const std::string game = arguments[1];
  const std::string baseline = arguments[2];

  // One unmeasured start of each fills the page cache and the font caches.
  if (!Measure(display.get(), damage, game) || !Measure(display.get(), damage, baseline)) {
    return 1;
  }
  Series ofGame;
  Series ofBaseline;
  for (int i = 0; i < kRuns; ++i) {
    // Alternate which goes first, so neither always follows the other.
    const bool gameFirst = i % 2 == 0;
    for (const bool isGame : {gameFirst, !gameFirst}) {
      const auto run = Measure(display.get(), damage, isGame ? game : baseline);
      if (!run) {
        return 1;
      }
      (isGame ? ofGame : ofBaseline).Add(*run);
    }
  }

  const std::string runs = " (median of " + std::to_string(kRuns) + ")";
  const double baseMapped = Median(ofBaseline.mappedMs);
  PrintRow("start-up to mapped: empty Qt window" + runs, Goal::Info, 0, baseMapped, "ms");
  PrintRow("start-up to mapped" + runs, Goal::AtMost, kSlowest * baseMapped,
           Median(ofGame.mappedMs), "ms", 1, " (1.03 x empty)");
  const double baseFirst = Median(ofBaseline.firstFrameMs);
  PrintRow("start-up to first frame: empty Qt window" + runs, Goal::Info, 0, baseFirst, "ms");
  PrintRow("start-up to first frame" + runs, Goal::AtMost, kSlowest * baseFirst,
           Median(ofGame.firstFrameMs), "ms", 1, " (1.03 x empty)");
  const double baseSettled = Median(ofBaseline.settledMs);
  PrintRow("start-up settled, last paint in 1 s: empty Qt window" + runs, Goal::Info, 0,
           baseSettled, "ms");
  PrintRow("start-up settled, last paint in 1 s" + runs, Goal::AtMost, kSlowest * baseSettled,
           Median(ofGame.settledMs), "ms", 1, " (1.03 x empty)");
  PrintRow("paints in 1 s: empty Qt window", Goal::Info, 0, Median(ofBaseline.paints), "", 0);
  PrintRow("paints in 1 s", Goal::Info, 0, Median(ofGame.paints), "", 0);
  const double baseRss = Median(ofBaseline.peakRssMiB);
  PrintRow("peak RSS: empty Qt window", Goal::Info, 0, baseRss, "MiB");
  PrintRow("peak RSS", Goal::AtMost, baseRss + 0.5, Median(ofGame.peakRssMiB), "MiB", 1,
           " (empty + 0.5)");
  // On X11 the game needs no library that Qt's xcb platform has not loaded.
  const double baseLibraries = Median(ofBaseline.libraries);
  PrintRow("shared libraries mapped: empty Qt window", Goal::Info, 0, baseLibraries, "", 0);
  PrintRow("shared libraries mapped", Goal::AtMost, baseLibraries, Median(ofGame.libraries), "", 0,
           " (as many as empty)");
  return 0;
}
