#include "WholeScale.h"

#include <unistd.h>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "Desktop.h"
#include "Placement.h"
#include "StartupId.h"
#include "StartupLine.h"

namespace petlyashka {

namespace {

// No X screen is wider than 32767 pixels: at a larger factor not even one
// pixel of the design could be shown, and Qt's sizes overflow.
constexpr double kLargestScale = 32767;

// Two ratios nearer than this are the same: Qt's are products of decimals.
constexpr double kSameScale = 1e-6;

// Qt's RoundPreferFloor: down, unless three quarters of the way up; never
// below 1.
double RoundPreferFloor(double factor) {
  const double whole = factor - std::floor(factor) < 0.75 ? std::floor(factor) : std::ceil(factor);
  return std::max(1.0, whole);
}

// Zero and below, not a number, infinite or too large for a screen: Qt would
// show no window at all, or one it cannot draw.
bool IsAScale(const QByteArray& given) {
  bool ok = false;
  const double factor = given.toDouble(&ok);
  return ok && std::isfinite(factor) && factor > 0 && factor <= kLargestScale;
}

// Set by a start anew for the start it makes: its factor is already the
// fitted one, to be taken as it is; kOverFraction where it is over an
// output's fractional scale.
constexpr const char* kFitted = "PETLYASHKA_SCALE_FITTED";
constexpr const char* kOverFraction = "fraction";

// The game anew, with Qt's factor set so that the desktop's own times it
// gives scale. The new start takes the factor as it is, neither rounding it
// again nor fitting once more. A variable of the game's own tells it so, not
// QT_SCALE_FACTOR_ROUNDING_POLICY, which Qt 6.8 reads only once the
// application exists, with a warning to the player that the policy came late.
// Workaround(rounding-policy-variable, Qt 6.8.2; not 6.4.2): Qt reads it too late, and warns.
void StartAnewAt(int scale, double ratio, bool overFraction, const QByteArray& startupId) {
  const QByteArray given = qgetenv("QT_SCALE_FACTOR");
  const double factor = given.isEmpty() ? 1.0 : given.toDouble();
  qputenv("QT_SCALE_FACTOR", QByteArray::number(FactorFor(scale, ratio, factor), 'g', 17));
  qputenv(kFitted, overFraction ? kOverFraction : "1");
  GiveBackStartupId(startupId);
  QByteArray startedAs = QCoreApplication::arguments().value(0).toLocal8Bit();
  const std::array<char*, 2> arguments{startedAs.data(), nullptr};
  std::fflush(nullptr);
  execv("/proc/self/exe", arguments.data());
  // Could not start anew: the game is played at the scale it has.
}

// Workaround(wayland-whole-units, Qt 6.4.2; 6.8.2 too): Qt rounds a surface to whole units.
// Qt's Wayland client sizes a window's surface in whole units of the
// compositor, and at a factor below 1 or a fractional one the window's size
// in them can fall between two: 445 pixels over a buffer scale of 2 are
// 222.5 units, which Qt rounds. The compositor then stretches a buffer a row
// short over the surface, the squares' rings lose a row at the top and gain
// one at the bottom, and what Qt repaints, counted in the rounded units,
// misses the row the worm left. On an output at 125 % the 632 pixels of the
// field are 505.6 units, and the compositor resamples the buffer into 632 or
// 633 pixels, wherever it places it. So the menu bar, and with it the
// field's place, comes to whole units, every square with it (10 pixels are
// whole at every such factor but 1/3 and 2/3), and the window's ground right
// of and below the field takes up what makes the window whole; the field
// keeps its size.
void KeepWholeInUnits(QWidget& window, double factor) {
  QLayout* layout = window.layout();
  QWidget* bar = layout != nullptr ? layout->menuBar() : nullptr;
  if (bar == nullptr) {
    return;
  }
  const int barHeight = bar->sizeHint().height();
  const int wholeBar = WholeInUnits(barHeight, factor);
  if (wholeBar != barHeight) {
    bar->setMinimumHeight(wholeBar);
    window.adjustSize();
  }
  const QSize size = window.size();
  const QSize whole(WholeInUnits(size.width(), factor), WholeInUnits(size.height(), factor));
  if (whole != size) {
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    window.setFixedSize(whole);
  }
}

// Workaround(stale-ratio-warning, Qt 6.8.2; not 6.4.2): Qt warns of its own stale cache.
// Qt 6.8 asks the compositor for an output's fractional scale only once the
// window exists, draws its first frame at the whole buffer scale above, and
// when the fraction comes it finds the window's ratio it had cached stale and
// says so on standard error, asking for a bug report. The next frame is drawn
// at the fraction; the line is Qt's own bookkeeping, and the player is told
// nothing of it.
constexpr QLatin1StringView kStaleRatio("The cached device pixel ratio value was stale");

QtMessageHandler& PreviousHandler() {
  static QtMessageHandler previous = nullptr;
  return previous;
}

void LeaveOutStaleRatio(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(kStaleRatio)) {
    return;
  }
  if (PreviousHandler() != nullptr) {
    PreviousHandler()(type, context, message);
  } else {
    std::fputs(qPrintable(qFormatLogMessage(type, context, message) + u'\n'), stderr);
  }
}

}  // namespace

// At a fractional scale a piece's 10 pixels come out as 12 or 13 screen
// pixels, its ring 1 or 2, depending on where it lies. A whole scale keeps
// every piece the same square in the same ring, the menu bar and the boxes
// with it. Down rather than up: a window a little small is still played
// whole, one too large runs off the screen with the field's lower rows. The
// desktop's scale (Xft.dpi) is rounded by Qt, which hands what is left of it
// to the fonts, so the text keeps the desktop's size; one the player sets in
// QT_SCALE_FACTOR is rounded here the same way, text and all. A player who
// names a rounding policy of their own gets Qt's scaling untouched.
bool ChooseWholeScale() {
  const QByteArray given = qgetenv("QT_SCALE_FACTOR");
  if (!given.isEmpty() && !IsAScale(given)) {
    WriteStartupLine("QT_SCALE_FACTOR=\"" + given +
                     "\" is not a scale and is ignored: the game plays at the desktop's own scale");
    qunsetenv("QT_SCALE_FACTOR");
  }
  if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR_ROUNDING_POLICY")) {
    return false;
  }
  // Qt's Wayland client asks the compositor for an output's fractional
  // scale (wp_fractional_scale_v1, from Qt 6.5) only under PassThrough, and
  // then draws at it times the factor: whole pixels of the output, which
  // the compositor places one to one. Qt 6.4's has none, and draws at the
  // whole buffer scale above under either policy.
  const bool overFraction = qgetenv(kFitted) == kOverFraction;
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      overFraction ? Qt::HighDpiScaleFactorRoundingPolicy::PassThrough
                   : Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
  if (overFraction) {
    PreviousHandler() = qInstallMessageHandler(&LeaveOutStaleRatio);
  }
  if (qEnvironmentVariableIsSet(kFitted)) {
    qunsetenv(kFitted);
    return false;
  }
  if (!qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
    qputenv("QT_SCALE_FACTOR",
            QByteArray::number(RoundPreferFloor(qgetenv("QT_SCALE_FACTOR").toDouble())));
  }
  return true;
}

double RatioOnOutput(double qtRatio, double platformRatio, double output) {
  return qtRatio * output / platformRatio;
}

double FactorFor(int scale, double ratio, double given) {
  return scale * given / ratio;
}

int WholeInUnits(int length, double factor) {
  constexpr int kMostAdded = 12;
  constexpr double kNearlyWhole = 1e-6;
  for (int added = 0; added <= kMostAdded; ++added) {
    const double units = (length + added) * factor;
    if (std::abs(units - std::round(units)) < kNearlyWhole) {
      return length + added;
    }
  }
  return length;
}

int FittingScale(int chosen, QSize size, QMargins frame, QPoint corner, QRect available) {
  for (int scale = chosen; scale > 1; --scale) {
    const QRect framed(corner, QSize(size.width() * scale + frame.left() + frame.right(),
                                     size.height() * scale + frame.top() + frame.bottom()));
    if (available.contains(framed)) {
      return scale;
    }
  }
  return 1;
}

// A window larger than its monitor loses its close button and the field's
// lower rows off its edges; a smaller whole scale is still played whole. Qt
// settles its scale as it starts, and only its private interface could
// change it afterwards, so a window that does not fit starts the game anew,
// before anything is shown. Where the window alone fits, the frame the window
// manager will put round it decides: it is asked for, with a moment's wait.
// A frame told only after the window is shown starts nothing anew: the
// window then keeps its scale, on its monitor. At scale 1, where nothing
// smaller exists, this costs nothing.
void FitWholeScale(Desktop& desktop, QWidget& window, const QByteArray& startupId) {
  if (window.devicePixelRatioF() <= 1) {
    return;
  }
  const QScreen& screen = *window.screen();
  const double platformRatio = Desktop::PlatformRatio(screen);
  // Qt's ratio in the output's own pixels: its buffer scale is the whole one
  // above an output's fractional scale, and the compositor shrinks what it
  // draws by as much.
  const double output = desktop.OutputScale(screen).value_or(platformRatio);
  const double ratio = RatioOnOutput(window.devicePixelRatioF(), platformRatio, output);
  const int chosen = static_cast<int>(RoundPreferFloor(ratio));
  const QRect placed = desktop.FrameOnScreen(window);
  const std::vector<Monitor> monitors = desktop.Monitors();
  const std::optional<std::size_t> holding = MonitorHolding(placed, monitors);
  if (!holding) {
    return;
  }
  const QRect counted = monitors[*holding].available;
  const QRect available(counted.topLeft() * (output / platformRatio),
                        counted.size() * (output / platformRatio));
  // Only the X server keeps a place of the window's own before it shows:
  // elsewhere the compositor places it, anywhere on the output.
  const bool placedByTheGame =
      window.windowHandle() != nullptr && desktop.InsideOnScreen(window).has_value();
  const QPoint corner = placedByTheGame ? placed.topLeft() : available.topLeft();
  const auto fitting = [&](QMargins frame) {
    return FittingScale(chosen, window.size(), frame, corner, available);
  };
  int scale = fitting(QMargins());
  if (scale == chosen) {
    if (const std::optional<QMargins> frame = desktop.FrameAskedFor(window)) {
      scale = fitting(*frame);
    }
  }
  if (std::abs(scale - ratio) > kSameScale) {
    StartAnewAt(scale, ratio, std::abs(output - platformRatio) > kSameScale, startupId);
  }
}

void KeepWholeInUnits(QWidget& window) {
  KeepWholeInUnits(window, window.devicePixelRatioF() / Desktop::PlatformRatio(*window.screen()));
}

}  // namespace petlyashka
