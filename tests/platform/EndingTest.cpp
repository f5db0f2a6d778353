#include <QApplication>
#include <QTest>

#include "Application.h"
#include "BoxPoller.h"
#include "MessageBox.h"
#include "Timer.h"

using petlyashka::Ending;
using petlyashka::RequestEnd;
using petlyashka::ShowMessage;
using petlyashka::Timer;
using petlyashka::testing::ClickOk;
using petlyashka::testing::VisibleBoxes;
using petlyashka::testing::WhileBoxOnTop;

namespace {

// A tool window, which Qt leaves out of its quit-on-last-window-closed: the
// box is then the one window Qt counts, and its closing still must not end
// the application.
class ToolWindow final : public QWidget {
 public:
  ToolWindow() : QWidget(nullptr, Qt::Tool) {
    setGeometry(192, 166, 200, 100);
    show();
    activateWindow();
  }
};

}  // namespace

// The end of the application is for good, so the test that ends it comes
// last; both run the real main loop.
class EndingTest : public QObject {
  Q_OBJECT

 private slots:
  void closingABoxDoesNotEndTheApplication();
  void endInANestedTickClosesEveryBoxAndEndsTheLoop();
};

void EndingTest::closingABoxDoesNotEndTheApplication() {
  const ToolWindow window;
  QStringList log;
  const WhileBoxOnTop probe([](QMessageBox& box) { ClickOk(box); });
  QTimer::singleShot(0, [&] {
    ShowMessage(QStringLiteral("Вы выиграли. Ваш счет 100 очков"));
    log.append(QStringLiteral("dismissed"));
    // Were the closed box taken for the last window, the loop would end
    // before this comes.
    QTimer::singleShot(50, [&] {
      log.append(QStringLiteral("still running"));
      QCoreApplication::exit(7);
    });
  });
  QCOMPARE(QApplication::exec(), 7);
  QCOMPARE(log, QStringList({"dismissed", "still running"}));
  QVERIFY(!Ending());
}

// The winning box is open, a nested tick opens it again, and a tick nested in
// that one loses the game: it asks for the end and shows the lose message.
void EndingTest::endInANestedTickClosesEveryBoxAndEndsTheLoop() {
  const ToolWindow window;
  QStringList log;
  int ticks = 0;
  Timer timer;
  timer.SetInterval(20);
  timer.SetOnTimer([&] {
    const int tick = ++ticks;
    if (tick < 3) {
      ShowMessage(QStringLiteral("Вы выиграли. Ваш счет 100 очков"));
      log.append(QStringLiteral("%1 returns, %2 boxes").arg(tick).arg(VisibleBoxes().size()));
      return;
    }
    log.append(QStringLiteral("3 sees %1 boxes").arg(VisibleBoxes().size()));
    RequestEnd();
    log.append(QStringLiteral("3 runs on, %1 boxes").arg(VisibleBoxes().size()));
    ShowMessage(QStringLiteral("Вы проиграли. Ваш счет:99"));
    log.append(QStringLiteral("3 returns, %1 boxes").arg(VisibleBoxes().size()));
  });
  const WhileBoxOnTop probe([](QMessageBox& /*box*/) {});  // nobody dismisses a box
  timer.SetEnabled(true);
  QCOMPARE(QApplication::exec(), 0);
  QCOMPARE(log, QStringList({"3 sees 2 boxes", "3 runs on, 0 boxes", "3 returns, 0 boxes",
                             "2 returns, 0 boxes", "1 returns, 0 boxes"}));
  QVERIFY(Ending());
  QVERIFY(timer.Enabled());
  QTest::qWait(100);  // no tick comes once the end has been asked for
  QCOMPARE(ticks, 3);
  QCOMPARE(probe.Stuck(), 0);
}

QTEST_MAIN(EndingTest)
#include "EndingTest.moc"
