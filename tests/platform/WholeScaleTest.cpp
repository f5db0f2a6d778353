// The scale the game asks of Qt before it starts: QT_SCALE_FACTOR rounded as
// Qt rounds the desktop's, down unless three quarters of the way up and never
// below 1, and one that is no scale left out; a rounding policy the player
// names leaves the rounding to Qt. Then the largest whole scale at which the
// window fits the screen, and its size made whole in the display server's
// units.

#include <QGuiApplication>
#include <QTest>
#include <cmath>

#include "WholeScale.h"

namespace petlyashka::testing {

class WholeScaleTest : public QObject {
  Q_OBJECT

 private slots:
  static void init() {
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCALE_FACTOR_ROUNDING_POLICY");
    qunsetenv("PETLYASHKA_SCALE_FITTED");
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  }

  static void roundsToAWholeScale_data() {
    QTest::addColumn<QByteArray>("policy");
    QTest::addColumn<QByteArray>("given");
    QTest::addColumn<QByteArray>("taken");
    QTest::newRow("none given") << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("1.25 down") << QByteArray() << QByteArray("1.25") << QByteArray("1");
    QTest::newRow("1.5 down") << QByteArray() << QByteArray("1.5") << QByteArray("1");
    QTest::newRow("1.75 up") << QByteArray() << QByteArray("1.75") << QByteArray("2");
    QTest::newRow("2 kept") << QByteArray() << QByteArray("2") << QByteArray("2");
    QTest::newRow("2.5 down") << QByteArray() << QByteArray("2.5") << QByteArray("2");
    QTest::newRow("0.5 up to 1") << QByteArray() << QByteArray("0.5") << QByteArray("1");
    QTest::newRow("the player's policy")
        << QByteArray("PassThrough") << QByteArray("1.25") << QByteArray("1.25");
    QTest::newRow("the largest a screen shows")
        << QByteArray() << QByteArray("32767") << QByteArray("32767");
    // No scale at all: the desktop's own scale is played.
    for (const char* none : {"0", "-1", "1e9", "32768", "abc", "2x", "nan", "inf", "-inf"}) {
      QTest::newRow(none) << QByteArray() << QByteArray(none) << QByteArray();
    }
    QTest::newRow("no scale, with the player's policy")
        << QByteArray("PassThrough") << QByteArray("0") << QByteArray();
  }
  static void roundsToAWholeScale() {
    QFETCH(QByteArray, policy);
    QFETCH(QByteArray, given);
    QFETCH(QByteArray, taken);
    if (!policy.isEmpty()) {
      qputenv("QT_SCALE_FACTOR_ROUNDING_POLICY", policy);
    }
    if (!given.isEmpty()) {
      qputenv("QT_SCALE_FACTOR", given);
    }
    ChooseWholeScale();
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), taken);
    QCOMPARE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"), !taken.isEmpty());
    QCOMPARE(QGuiApplication::highDpiScaleFactorRoundingPolicy(),
             policy.isEmpty() ? Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor
                              : Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  }

  // The factor a start anew gives its next start is taken as it is, with the
  // policy set through Qt's API alone: none of it is left in the environment.
  // Over an output's fractional scale (100 % at 125 %) the policy is Qt's
  // own, under which Qt 6.8 takes the fraction from the compositor.
  static void takesAStartAnewsFactor_data() {
    QTest::addColumn<QByteArray>("fitted");
    QTest::addColumn<QByteArray>("factor");
    QTest::addColumn<Qt::HighDpiScaleFactorRoundingPolicy>("policy");
    QTest::newRow("a whole scale") << QByteArray("1") << QByteArray("0.5")
                                   << Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor;
    QTest::newRow("over a fraction") << QByteArray("fraction") << QByteArray("0.8")
                                     << Qt::HighDpiScaleFactorRoundingPolicy::PassThrough;
  }
  static void takesAStartAnewsFactor() {
    QFETCH(QByteArray, fitted);
    QFETCH(QByteArray, factor);
    QFETCH(Qt::HighDpiScaleFactorRoundingPolicy, policy);
    qputenv("QT_SCALE_FACTOR", factor);
    qputenv("PETLYASHKA_SCALE_FITTED", fitted);
    ChooseWholeScale();
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), factor);
    QVERIFY(!qEnvironmentVariableIsSet("PETLYASHKA_SCALE_FITTED"));
    QVERIFY(!qEnvironmentVariableIsSet("QT_SCALE_FACTOR_ROUNDING_POLICY"));
    QCOMPARE(QGuiApplication::highDpiScaleFactorRoundingPolicy(), policy);
  }

  // The game's window, 632 x 445 in the design's pixels, its frame's corner at
  // 192, 166, in openbox's frame (1 px, a 22 px title bar).
  static void fitsTheScreen_data() {
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<int>("fitting");
    const QMargins openbox(1, 22, 1, 1);
    const QRect large(0, 0, 2560, 1600);
    const QRect small(0, 0, 1366, 768);
    QTest::newRow("1 stays 1") << 1 << small << openbox << 1;
    QTest::newRow("2 fits a large screen") << 2 << large << openbox << 2;
    QTest::newRow("3 fits a large screen") << 3 << large << openbox << 3;
    QTest::newRow("4 is too tall for it") << 4 << large << openbox << 3;
    QTest::newRow("2 is too large for a small screen") << 2 << small << openbox << 1;
    QTest::newRow("100 fits nowhere near") << 100 << large << openbox << 3;
    QTest::newRow("the largest") << 32767 << small << openbox << 1;
    // 192 + 2 * 632 + 2 = 1458 and 166 + 2 * 445 + 23 = 1079.
    QTest::newRow("to the pixel") << 2 << QRect(0, 0, 1458, 1079) << openbox << 2;
    QTest::newRow("a pixel too narrow") << 2 << QRect(0, 0, 1457, 1079) << openbox << 1;
    QTest::newRow("a pixel too low") << 2 << QRect(0, 0, 1458, 1078) << openbox << 1;
    QTest::newRow("no frame, to the pixel") << 2 << QRect(0, 0, 1456, 1056) << QMargins() << 2;
    QTest::newRow("a panel below takes the room") << 2 << QRect(0, 0, 1458, 1050) << openbox << 1;
    QTest::newRow("a panel left of the corner") << 2 << QRect(200, 0, 2360, 1600) << openbox << 1;
  }
  static void fitsTheScreen() {
    QFETCH(int, chosen);
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    QFETCH(int, fitting);
    QCOMPARE(FittingScale(chosen, QSize(632, 445), frame, QPoint(192, 166), available), fitting);
  }

  // A whole scale at an output's fractional scale, as each Qt reports the
  // window there: Qt 6.4 and 6.8 alike draw at the whole buffer scale above,
  // 2, until the start anew; then 6.4 draws at 2 times the factor and the
  // compositor shrinks it, 6.8 at the fraction times it. Either way the start
  // anew shows whole pixels of the output and starts nothing more.
  static void factorAtAFractionalScale_data() {
    QTest::addColumn<double>("qtRatio");
    QTest::addColumn<double>("platformRatio");
    QTest::addColumn<double>("output");
    QTest::addColumn<double>("given");
    QTest::addColumn<int>("scale");
    QTest::addColumn<double>("factor");
    QTest::newRow("X11, QT_SCALE_FACTOR 2") << 2.0 << 1.0 << 1.0 << 2.0 << 2 << 2.0;
    QTest::newRow("Qt 6.4 and 6.8 at 125 %") << 2.0 << 2.0 << 1.25 << 1.0 << 1 << 0.8;
    QTest::newRow("Qt 6.4 and 6.8 at 150 %") << 2.0 << 2.0 << 1.5 << 1.0 << 1 << 2 / 3.0;
    QTest::newRow("Qt 6.4 and 6.8 at 175 %") << 2.0 << 2.0 << 1.75 << 1.0 << 2 << 2 / 1.75;
    QTest::newRow("Qt 6.4 at 125 %, started anew") << 1.6 << 2.0 << 1.25 << 0.8 << 1 << 0.8;
    QTest::newRow("Qt 6.8 at 125 %, started anew") << 1.0 << 1.25 << 1.25 << 0.8 << 1 << 0.8;
    QTest::newRow("weston at 300 %") << 3.0 << 3.0 << 3.0 << 1.0 << 3 << 1.0;
  }
  static void factorAtAFractionalScale() {
    QFETCH(double, qtRatio);
    QFETCH(double, platformRatio);
    QFETCH(double, output);
    QFETCH(double, given);
    QFETCH(int, scale);
    QFETCH(double, factor);
    const double ratio = RatioOnOutput(qtRatio, platformRatio, output);
    // Down to the whole scale below, unless three quarters of the way up.
    const int whole = ratio - std::floor(ratio) < 0.75 ? static_cast<int>(std::floor(ratio))
                                                       : static_cast<int>(std::ceil(ratio));
    QCOMPARE(whole, scale);
    QCOMPARE(FactorFor(scale, ratio, given), factor);
  }

  // Over an output's scale on Wayland: 100 % over 2 is a factor of 1/2, 200 %
  // over 3 one of 2/3, 100 % over 1.25 one of 0.8; Debian 13's menu bar
  // makes the window 445 high, Debian 12's 446.
  static void makesTheSizeWhole_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("whole");
    QTest::newRow("a whole factor") << 445 << 2.0 << 445;
    QTest::newRow("1/2 of an odd height") << 445 << 0.5 << 446;
    QTest::newRow("1/2 of an even one") << 446 << 0.5 << 446;
    QTest::newRow("1/3") << 445 << 1.0 / 3 << 447;
    QTest::newRow("2/3") << 446 << 2.0 / 3 << 447;
    QTest::newRow("2/3, whole already") << 447 << 2.0 / 3 << 447;
    QTest::newRow("0.8 of the width") << 632 << 0.8 << 635;
    QTest::newRow("0.8 of Debian 13's height") << 445 << 0.8 << 445;
    QTest::newRow("1/1.5") << 632 << 1 / 1.5 << 633;
    QTest::newRow("200 % over 1.75") << 632 << 2 / 1.75 << 637;
    QTest::newRow("none whole so near") << 445 << 0.001 << 445;
  }
  static void makesTheSizeWhole() {
    QFETCH(int, length);
    QFETCH(double, factor);
    QFETCH(int, whole);
    QCOMPARE(WholeInUnits(length, factor), whole);
  }
};

}  // namespace petlyashka::testing

QTEST_APPLESS_MAIN(petlyashka::testing::WholeScaleTest)
#include "WholeScaleTest.moc"
