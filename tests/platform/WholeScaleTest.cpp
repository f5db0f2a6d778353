// The scale the game asks of Qt before it starts: QT_SCALE_FACTOR rounded as
// Qt rounds the desktop's, down unless three quarters of the way up and never
// below 1; a rounding policy the player names leaves both to Qt.

#include <QGuiApplication>
#include <QTest>

#include "WholeScale.h"

namespace petlyashka::testing {

class WholeScaleTest : public QObject {
  Q_OBJECT

 private slots:
  static void init() {
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCALE_FACTOR_ROUNDING_POLICY");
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
    QCOMPARE(QGuiApplication::highDpiScaleFactorRoundingPolicy(),
             policy.isEmpty() ? Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor
                              : Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
  }
};

}  // namespace petlyashka::testing

QTEST_APPLESS_MAIN(petlyashka::testing::WholeScaleTest)
#include "WholeScaleTest.moc"
