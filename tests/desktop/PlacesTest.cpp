// Where the game window and its boxes go, on a desktop that a test lays out:
// the window kept whole on a monitor as monitors change and as the window
// manager tells its frame late, and an open box in the middle of the monitor
// that holds most of the window, centred anew when that monitor changes, at
// the monitor's own scale.

#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "BoxPoller.h"
#include "FakeDesktop.h"
#include "MessageBox.h"
#include "OnAMonitor.h"
#include "ShowActive.h"

namespace petlyashka::testing {

namespace {

using Monitors = std::vector<Monitor>;

// The window, in Qt's pixels; at scale 2 it takes twice as many of the screen's.
constexpr QSize kWindow(600, 450);
// openbox's frame: a 1 px border and a 22 px title bar.
constexpr QMargins kOpenbox(1, 22, 1, 1);
// The frame Qt's offscreen platform gives a window, 2 of its pixels each
// side, in the screen's pixels at scale 2; none told, Qt's own counts.
constexpr QMargins kOffscreenAt2(4, 4, 4, 4);

Monitor Whole(const QString& name, const QRect& geometry, qreal scale = 1) {
  return {geometry, geometry, scale, name};
}

const Monitor kWide = Whole("A", {0, 0, 1920, 1080});
const Monitor kRightOfWide = Whole("B", {1920, 0, 1920, 1080});
// Right of kWide, at scale 2: Qt's pixels on it count from its corner, 1920, 0.
const Monitor kLargeAt2 = Whole("B", {1920, 0, 3000, 1600}, 2);

// A window of the game's kind, fixed in size, placed and shown as main()
// places and shows the game's.
class Window final : public QWidget {
 public:
  Window(Desktop& desktop, QPoint corner) {
    setFixedSize(kWindow);
    PrepareOnAMonitor(desktop, *this, corner);
  }
};

// A point given in Qt's pixels of monitor, in the screen's own.
QPoint OnScreen(const Monitor& monitor, QPoint point) {
  const QPoint corner = monitor.geometry.topLeft();
  return corner + (point - corner) * monitor.scale;
}

// Where the open box lies in the screen's pixels, frame and all, on monitor.
QRect BoxOnScreen(const QMessageBox& box, const Monitor& monitor, QMargins frame) {
  const QRect inside = box.geometry();
  return QRect(OnScreen(monitor, inside.topLeft()), inside.size() * monitor.scale)
      .marginsAdded(frame);
}

}  // namespace

class PlacesTest : public QObject {
  Q_OBJECT

 private slots:
  // The window's frame, where it ends up in Qt's pixels, after a change: the
  // monitors of after, or openbox's frame told (with after empty). frame is
  // the one told from the start, if any.
  static void keepsTheWindowOnAMonitor_data() {
    QTest::addColumn<Monitors>("before");
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<Monitors>("after");
    QTest::addColumn<QPoint>("placed");
    QTest::addColumn<QPoint>("kept");
    // 166 + 450 runs off 600 before there is a frame to count; openbox's,
    // told once the window shows, takes 23 more.
    QTest::newRow("a frame told once shown, on a small screen")
        << Monitors{Whole("A", {0, 0, 1024, 600})} << QPoint(192, 166) << QMargins() << Monitors{}
        << QPoint(192, 150) << QPoint(192, 127);
    // Most of it on the right one, which takes it whole.
    QTest::newRow("a frame across two monitors")
        << Monitors{kWide, kRightOfWide} << QPoint(1700, 166) << QMargins()
        << Monitors{kWide, kRightOfWide} << QPoint(1920, 166) << QPoint(1920, 166);
    // Qt's frame told in the screen's pixels at 2: the window is 1208 of them
    // wide at 3320, fits up to 4920, and once the monitor ends at 4480 moves
    // to 3272, 676 from the corner at 2.
    QTest::newRow("a monitor at scale 2 that is not the primary narrows")
        << Monitors{kWide, kLargeAt2} << QPoint(3320, 166) << kOffscreenAt2
        << Monitors{kWide, Whole("B", {1920, 0, 2560, 1600}, 2)} << QPoint(1920 + 700, 83)
        << QPoint(1920 + 676, 83);
    // It lands on the one that remains, at the corner's place on it.
    QTest::newRow("its monitor goes")
        << Monitors{kWide, kRightOfWide} << QPoint(192, 166) << QMargins() << Monitors{kRightOfWide}
        << QPoint(192, 166) << QPoint(1920 + 192, 166);
  }
  static void keepsTheWindowOnAMonitor() {
    QFETCH(Monitors, before);
    QFETCH(QPoint, corner);
    QFETCH(QMargins, frame);
    QFETCH(Monitors, after);
    QFETCH(QPoint, placed);
    QFETCH(QPoint, kept);
    FakeDesktop desktop(before);
    if (!frame.isNull()) {
      desktop.TellFrames(frame);
    }
    Window window(desktop, corner);
    QVERIFY(ShowActive(window));
    QCOMPARE(window.frameGeometry().topLeft(), placed);
    if (after.empty()) {
      desktop.TellFrames(kOpenbox);
    } else {
      QStringList gone;
      for (const Monitor& monitor : before) {
        const bool stays = std::any_of(after.begin(), after.end(),
                                       [&](const Monitor& m) { return m.name == monitor.name; });
        if (!stays) {
          gone << monitor.name;
        }
      }
      desktop.ChangeMonitors(after, gone);
    }
    // The platform moves the window as its events come in.
    QTRY_COMPARE(window.frameGeometry().topLeft(), kept);
  }

  // The box's frame, in the screen's pixels, centred on the monitor that
  // holds most of the window, at open and after the monitors change.
  static void centresTheBox_data() {
    QTest::addColumn<Monitors>("before");
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<Monitors>("after");
    QTest::addColumn<int>("holding");
    QTest::newRow("the screen changes, the window stays put")
        << Monitors{kWide} << QPoint(192, 166) << Monitors{Whole("A", {0, 0, 1280, 1024})} << 0;
    QTest::newRow("the window across two monitors")
        << Monitors{kWide, kRightOfWide} << QPoint(1700, 100) << Monitors{kWide, kRightOfWide} << 1;
    QTest::newRow("a monitor at scale 2 that is not the primary")
        << Monitors{kWide, kLargeAt2} << QPoint(1920 + 192, 166) << Monitors{kWide, kLargeAt2} << 1;
    QTest::newRow("the monitor at scale 2 grows")
        << Monitors{kWide, kLargeAt2} << QPoint(1920 + 192, 166)
        << Monitors{kWide, Whole("B", {1920, 0, 3840, 2160}, 2)} << 1;
  }
  static void centresTheBox() {
    QFETCH(Monitors, before);
    QFETCH(QPoint, corner);
    QFETCH(Monitors, after);
    QFETCH(int, holding);
    FakeDesktop desktop(before);
    desktop.TellFrames(kOpenbox);
    Window window(desktop, corner);
    QVERIFY(ShowActive(window));
    QRect atOpen;
    QRect afterChange;
    const WhenBoxOpens boxes([&](QMessageBox& box) {
      atOpen = BoxOnScreen(box, before.at(holding), kOpenbox);
      desktop.ChangeMonitors(after);
      afterChange = BoxOnScreen(box, after.at(holding), kOpenbox);
      box.accept();
    });
    QTimer::singleShot(0, [] { ShowMessage(QStringLiteral("Вы проиграли. Ваш счет:0")); });
    QTRY_COMPARE(boxes.Seen(), 1);
    QTRY_VERIFY(OpenBox() == nullptr);
    const auto centred = [](const QRect& box, const QRect& monitor) {
      const QPoint off = box.center() - monitor.center();
      return std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1;
    };
    QVERIFY2(centred(atOpen, before.at(holding).geometry), "at open");
    QVERIFY2(centred(afterChange, after.at(holding).geometry), "after the change");
  }
};

}  // namespace petlyashka::testing

QTEST_MAIN(petlyashka::testing::PlacesTest)
#include "PlacesTest.moc"
