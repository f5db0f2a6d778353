#include "Desktop.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

#include "CloseThroughBoxes.h"
#include "PlatformScreens.h"

namespace petlyashka {

namespace {

// The desktop main() chose, or the one a test stands in with.
Desktop* current = nullptr;

}  // namespace

Desktop::Desktop() : previous_(std::exchange(current, this)) {}

Desktop::~Desktop() {
  current = previous_;
}

Desktop& Desktop::Current() {
  if (current == nullptr) {
    static Desktop plain;
    return plain;
  }
  return *current;
}

// Moved before its native window is made: only then does Qt tell the window
// manager that the place is the frame's.
void Desktop::PrepareWindow(QWidget& window, QPoint corner) {
  window.move(FromScreenPixels(corner, Monitors()));
  window.winId();
  AskForFixedFrame(window);
  PutToThePixel(window, corner);
}

void Desktop::AskForFixedFrame(QWidget& /*window*/) {}

// Qt's own idea of the place, as near as its pixels come. A window once made
// is moved by its frame through its QWindow: QWidget::move would move it by
// its inside.
void Desktop::PutFrame(QWidget& window, QPoint corner) {
  const QPoint place = FromScreenPixels(corner, Monitors());
  if (QWindow* handle = window.windowHandle()) {
    handle->setFramePosition(place);
  } else {
    window.move(place);
  }
  PutToThePixel(window, corner);
}

void Desktop::PutToThePixel(QWidget& /*window*/, QPoint /*corner*/) {}

QRect Desktop::FrameOnScreen(QWidget& window) {
  QRect inside = InScreenPixels(window.geometry(), Monitors());
  if (window.windowHandle() == nullptr) {
    return inside;
  }
  // The display server's place, where it tells one: Qt learns of a move by
  // the window manager only as its events come in.
  if (const std::optional<QPoint> onScreen = InsideOnScreen(window)) {
    inside.moveTopLeft(*onScreen);
  }
  return inside.marginsAdded(FrameMargins(window));
}

QMargins Desktop::FrameMargins(QWidget& window) {
  if (const std::optional<QMargins> told = FrameTold(window)) {
    return *told;
  }
  const QWindow* handle = window.windowHandle();
  return handle == nullptr ? QMargins() : handle->frameMargins() * window.devicePixelRatioF();
}

std::optional<QMargins> Desktop::FrameTold(QWidget& /*window*/) {
  return std::nullopt;
}

std::optional<QMargins> Desktop::FrameAskedFor(QWidget& /*window*/) {
  return std::nullopt;
}

// A desktop that tells frames keeps told.
// NOLINTBEGIN(performance-unnecessary-value-param)
std::unique_ptr<QObject> Desktop::OnFrameTold(QWidget& /*window*/,
                                              std::function<void(QMargins)> /*told*/) {
  return nullptr;
}
// NOLINTEND(performance-unnecessary-value-param)

std::vector<Monitor> Desktop::Monitors() {
  return PlatformMonitors();
}

qreal Desktop::PlatformRatio(const QWidget& widget) {
  const QWindow* handle = widget.window()->windowHandle();
  return handle != nullptr ? petlyashka::PlatformRatio(*handle)
                           : petlyashka::PlatformRatio(*widget.screen());
}

qreal Desktop::PlatformRatio(const QScreen& screen) {
  return petlyashka::PlatformRatio(screen);
}

std::optional<double> Desktop::OutputScale(const QScreen& /*screen*/) {
  return std::nullopt;
}

void Desktop::OnMonitorChanges(QObject& context,
                               std::function<void(const QStringList& gone)> changed) {
  auto* settled = new QTimer(&context);
  settled->setSingleShot(true);
  settled->setInterval(0);
  const auto gone = std::make_shared<QStringList>();
  QObject::connect(settled, &QTimer::timeout, &context,
                   [gone, changed = std::move(changed)] { changed(std::exchange(*gone, {})); });
  const auto watch = [settled](QScreen* screen) {
    QObject::connect(screen, &QScreen::geometryChanged, settled, qOverload<>(&QTimer::start));
    QObject::connect(screen, &QScreen::availableGeometryChanged, settled,
                     qOverload<>(&QTimer::start));
  };
  for (QScreen* screen : QGuiApplication::screens()) {
    watch(screen);
  }
  auto* application = qGuiApp;
  QObject::connect(application, &QGuiApplication::screenAdded, settled,
                   [settled, watch](QScreen* screen) {
                     watch(screen);
                     settled->start();
                   });
  QObject::connect(application, &QGuiApplication::screenRemoved, settled,
                   [settled, gone](QScreen* screen) {
                     gone->append(screen->name());
                     settled->start();
                   });
  QObject::connect(application, &QGuiApplication::primaryScreenChanged, settled,
                   qOverload<>(&QTimer::start));
}

int Desktop::TitleBarWidth(const QString& /*title*/) {
  return 0;
}

std::unique_ptr<BoxInFront> Desktop::KeepInFront(QDialog& /*box*/) {
  return std::make_unique<BoxInFront>();
}

// A window without a platform window of its own cannot be activated.
void Desktop::Activate(QWidget& window) {
  const QWindow* handle = window.windowHandle();
  if (handle != nullptr && handle->handle() != nullptr) {
    window.activateWindow();
  }
}

int Desktop::CursorHotSpot(int designHotSpot, int /*scale*/) {
  return designHotSpot;
}

void Desktop::LetClosesThroughBoxes() {
  LetQtCloseRequestsThroughBoxes();
}

void Desktop::Leave(int /*code*/) {}

std::optional<QPoint> Desktop::InsideOnScreen(QWidget& /*window*/) {
  return std::nullopt;
}

}  // namespace petlyashka
