#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <iostream>
#include <memory>
#include <optional>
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

namespace petlyashka::bench {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kProbeX = 192 + 316;  // the window's place plus half the field
constexpr int kProbeY = 166 + 250;  // below any menu bar, inside the field
constexpr unsigned long kFieldGreen = 0x008000;
constexpr auto kPollEvery = std::chrono::microseconds(250);
constexpr auto kGiveUpAfter = std::chrono::seconds(30);
constexpr auto kSettle = std::chrono::milliseconds(300);  // let start-up finish its allocations
constexpr int kRuns = 15;

struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayHandle = std::unique_ptr<Display, DisplayCloser>;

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

bool WaitForPixel(Display* display, bool green, pid_t child) {
  const auto deadline = Clock::now() + kGiveUpAfter;
  while (Clock::now() < deadline) {
    if ((ProbePixel(display) == kFieldGreen) == green) {
      return true;
    }
    if (child > 0 && waitpid(child, nullptr, WNOHANG) == child) {
      return false;  // it ended before it showed anything
    }
    std::this_thread::sleep_for(kPollEvery);
  }
  return false;
}

struct Run {
  double startupMs;
  double peakRssMiB;
};

std::optional<Run> Measure(Display* display, const std::string& program) {
  if (!WaitForPixel(display, false, 0)) {
    std::cerr << "startup_bench: the screen is not clear before " << program << '\n';
    return std::nullopt;
  }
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
  const bool shown = WaitForPixel(display, true, child);
  const Milliseconds startup = Clock::now() - started;
  if (shown) {
    std::this_thread::sleep_for(kSettle);
    kill(child, SIGTERM);
  }
  int status = 0;
  rusage usage{};
  while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  if (!shown) {
    std::cerr << "startup_bench: " << program << " showed no frame (status " << status << ")\n";
    return std::nullopt;
  }
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-union-access): glibc declares it in a union
  return Run{startup.count(), static_cast<double>(usage.ru_maxrss) / 1024.0};
}

struct Series {
  std::vector<double> startupMs;
  std::vector<double> peakRssMiB;

  void Add(const Run& run) {
    startupMs.push_back(run.startupMs);
    peakRssMiB.push_back(run.peakRssMiB);
  }
};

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
  const std::string game = arguments[1];
  const std::string baseline = arguments[2];

  // One unmeasured start of each fills the page cache and the font caches.
  if (!Measure(display.get(), game) || !Measure(display.get(), baseline)) {
    return 1;
  }
  Series ofGame;
  Series ofBaseline;
  for (int i = 0; i < kRuns; ++i) {
    // Alternate which goes first, so neither always follows the other.
    const bool gameFirst = i % 2 == 0;
    for (const bool isGame : {gameFirst, !gameFirst}) {
      const auto run = Measure(display.get(), isGame ? game : baseline);
      if (!run) {
        return 1;
      }
      (isGame ? ofGame : ofBaseline).Add(*run);
    }
  }

  const double baseStartup = Percentile(ofBaseline.startupMs, 0.5);
  const double baseRss = Percentile(ofBaseline.peakRssMiB, 0.5);
  const std::string runs = " (median of " + std::to_string(kRuns) + ")";
  PrintRow("start-up: empty Qt window" + runs, Goal::Info, 0, baseStartup, "ms");
  PrintRow("start-up to first frame" + runs, Goal::AtMost, 1.15 * baseStartup,
           Percentile(ofGame.startupMs, 0.5), "ms", 1, " (1.15 x empty)");
  PrintRow("peak RSS: empty Qt window", Goal::Info, 0, baseRss, "MiB");
  PrintRow("peak RSS", Goal::AtMost, baseRss + 2, Percentile(ofGame.peakRssMiB, 0.5), "MiB", 1,
           " (empty + 2)");
  return 0;
}
