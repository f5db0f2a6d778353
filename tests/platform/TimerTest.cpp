#include <QApplication>
#include <QRegularExpression>
#include <QTest>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "BoxPoller.h"
#include "MessageBox.h"
#include "Timer.h"

using petlyashka::Timer;
using petlyashka::testing::ClickOk;
using petlyashka::testing::WhileBoxOnTop;

namespace {

// What is done to a running timer halfway through its countdown.
enum class Change { SameInterval, EnableAgain, NewInterval, OffAndOn, ZeroInterval, Off };

// The timings below are never measured: each test logs the order in which
// its timer and a few reference timers fire. Qt fires expired timers in the
// order of their deadlines even on a machine that stalls, so the order is
// deterministic where a measured duration would not be.
void After(int milliseconds, QStringList& log, const QString& entry) {
  QTimer::singleShot(milliseconds, Qt::PreciseTimer, [&log, entry] { log.append(entry); });
}

const char* const kRefusal = "QObject::startTimer: Timers cannot have negative intervals";

}  // namespace

Q_DECLARE_METATYPE(Change)

class TimerTest : public QObject {
  Q_OBJECT

 private slots:
  void startsOffWithHalfASecond();
  void countdownAfterAChange_data();
  void countdownAfterAChange();
  void intervalSetWhileOffCountsFromTheStart();
  void lateTickDropsTheTicksItMissed();
  void ticksGoOnInsideAMessageBoxOpenedByATick();
  void refusedTimerThrowsAndCountsAsEnabled();
  void refusalInsideATickIsShownInTheErrorBox();
};

void TimerTest::startsOffWithHalfASecond() {
  const Timer timer;
  QVERIFY(!timer.Enabled());
  QCOMPARE(timer.Interval(), 500);
}

void TimerTest::countdownAfterAChange_data() {
  QTest::addColumn<Change>("change");
  QTest::addColumn<QString>("order");
  // The timer runs at 100 ms; the change comes at 50 ms, and the reference
  // timers fire 60, 110, 130 and 250 ms after the change.
  QTest::newRow("same interval keeps the countdown")
      << Change::SameInterval << "tick 60 110 130 250";
  QTest::newRow("switching on again keeps the countdown")
      << Change::EnableAgain << "tick 60 110 130 250";
  QTest::newRow("a new interval of 120 counts from the change")
      << Change::NewInterval << "60 110 tick 130 250";
  QTest::newRow("off and on counts 100 from the change")
      << Change::OffAndOn << "60 tick 110 130 250";
  QTest::newRow("interval 0 stops the ticks") << Change::ZeroInterval << "60 110 130 250";
  QTest::newRow("off stops the ticks") << Change::Off << "60 110 130 250";
}

void TimerTest::countdownAfterAChange() {
  QFETCH(const Change, change);
  QFETCH(const QString, order);
  QStringList log;
  Timer timer;
  timer.SetInterval(100);
  timer.SetOnTimer([&] {
    log.append(QStringLiteral("tick"));
    timer.SetEnabled(false);
  });
  timer.SetEnabled(true);
  QTimer::singleShot(50, Qt::PreciseTimer, [&] {
    switch (change) {
      case Change::SameInterval:
        timer.SetInterval(100);
        break;
      case Change::EnableAgain:
        timer.SetEnabled(true);
        break;
      case Change::NewInterval:
        timer.SetInterval(120);
        break;
      case Change::OffAndOn:
        timer.SetEnabled(false);
        timer.SetEnabled(true);
        break;
      case Change::ZeroInterval:
        timer.SetInterval(0);
        break;
      case Change::Off:
        timer.SetEnabled(false);
        break;
    }
    for (const int after : {60, 110, 130, 250}) {
      After(after, log, QString::number(after));
    }
  });
  QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("250")), 10000);
  QCOMPARE(log.join(u' '), order);
}

void TimerTest::intervalSetWhileOffCountsFromTheStart() {
  QStringList log;
  Timer timer;
  timer.SetOnTimer([&] {
    log.append(QStringLiteral("tick"));
    timer.SetEnabled(false);
  });
  timer.SetInterval(30);
  QTest::qWait(40);  // a timer that counted while off would tick meanwhile
  timer.SetEnabled(true);
  After(20, log, QStringLiteral("20"));
  After(40, log, QStringLiteral("40"));
  QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("40")), 10000);
  QCOMPARE(log.join(u' '), QStringLiteral("20 tick 40"));
}

void TimerTest::lateTickDropsTheTicksItMissed() {
  QStringList log;
  int ticks = 0;
  Timer timer;
  timer.SetInterval(50);
  timer.SetOnTimer([&] {
    log.append(QStringLiteral("tick"));
    if (++ticks == 1) {
      // Three and a half intervals: the ticks due at 100, 150 and 200 ms all
      // fall due meanwhile, but only one of them may follow.
      std::this_thread::sleep_for(std::chrono::milliseconds(175));
    } else if (ticks == 3) {
      timer.SetEnabled(false);
    }
  });
  timer.SetEnabled(true);
  After(240, log, QStringLiteral("240"));
  QTRY_COMPARE_WITH_TIMEOUT(log.size(), 4, 10000);
  QCOMPARE(log.join(u' '), QStringLiteral("tick tick 240 tick"));
}

// The winning message is shown from inside the tick with the timer running:
// the worm must keep moving while the box is open, and a nested tick may
// switch the timer off, as losing does.
void TimerTest::ticksGoOnInsideAMessageBoxOpenedByATick() {
  QStringList log;
  int ticks = 0;
  int depth = 0;
  Timer timer;
  timer.SetInterval(20);
  timer.SetOnTimer([&] {
    ++depth;
    const int tick = ++ticks;
    log.append(QStringLiteral("%1 at depth %2").arg(tick).arg(depth));
    if (tick == 1) {
      petlyashka::ShowMessage(QStringLiteral("Вы выиграли. Ваш счет 100 очков"));
      log.append(QStringLiteral("1 returns"));
    } else if (tick == 4) {
      timer.SetEnabled(false);
    }
    --depth;
  });
  const WhileBoxOnTop probe([&](QMessageBox& box) {
    if (!timer.Enabled()) {
      ClickOk(box);
    }
  });
  timer.SetEnabled(true);
  QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("1 returns")), 10000);
  QTest::qWait(100);  // time for ticks that should not come
  QCOMPARE(log, QStringList(
                    {"1 at depth 1", "2 at depth 2", "3 at depth 2", "4 at depth 2", "1 returns"}));
  QCOMPARE(probe.Stuck(), 0);
}

void TimerTest::refusedTimerThrowsAndCountsAsEnabled() {
  QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
  int ticks = 0;
  Timer timer;
  timer.SetOnTimer([&] { ++ticks; });
  timer.SetInterval(-1);  // off: nothing is asked of the system yet

  QTest::ignoreMessage(QtWarningMsg, kRefusal);
  try {
    timer.SetEnabled(true);
    QFAIL("no error for a refused timer");
  } catch (const std::runtime_error& error) {
    QCOMPARE(error.what(), "Not enough timers available");
  }
  QVERIFY(timer.Enabled());
  QCOMPARE(timer.Interval(), -1);
  timer.SetEnabled(true);  // already on: not asked again
  timer.SetInterval(-1);   // the same interval: not asked again

  timer.SetInterval(10);
  QTRY_VERIFY_WITH_TIMEOUT(ticks > 0, 10000);

  QTest::ignoreMessage(QtWarningMsg, kRefusal);
  QVERIFY_THROWS_EXCEPTION(std::runtime_error, timer.SetInterval(-2));
  QVERIFY(timer.Enabled());
  const int ticksWhenRefused = ticks;
  QTest::qWait(50);
  QCOMPARE(ticks, ticksWhenRefused);
}

void TimerTest::refusalInsideATickIsShownInTheErrorBox() {
  int ticks = 0;
  Timer timer;
  timer.SetInterval(10);
  timer.SetOnTimer([&] {
    ++ticks;
    QTest::ignoreMessage(QtWarningMsg, kRefusal);
    timer.SetInterval(-1);
  });
  QString shown;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  const WhileBoxOnTop probe([&](QMessageBox& box) {
    shown = box.text();
    icon = box.icon();
    ClickOk(box);
  });
  timer.SetEnabled(true);
  QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 10000);
  QCOMPARE(shown, QStringLiteral("Not enough timers available."));
  QCOMPARE(icon, QMessageBox::Critical);
  QVERIFY(timer.Enabled());
  QCOMPARE(timer.Interval(), -1);
  QTest::qWait(50);
  QCOMPARE(ticks, 1);
  QCOMPARE(probe.Stuck(), 0);
}

QTEST_MAIN(TimerTest)
#include "TimerTest.moc"
