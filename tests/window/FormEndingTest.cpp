// How the game ends: "Выход", a close request from outside, and a lost game.
// Every case runs the real event loop to its end and so asks the application
// to end for good; ctest runs each in a process of its own.

#include <qpa/qwindowsysteminterface.h>
#include <QMenuBar>
#include <QTest>

#include "Application.h"
#include "FormFixture.h"
#include "Tick.h"
#include "Timer.h"

namespace petlyashka::testing {

namespace {

// Runs the event loop with a starter queued, as main() would after show();
// a watchdog ends a loop that would hang with a code the test refuses.
int RunLoop(const std::function<void()>& starter) {
  QTimer::singleShot(0, starter);
  QTimer::singleShot(30000, [] { QCoreApplication::exit(99); });
  return QApplication::exec();
}

QString LoseText(const char* score) {
  return QStringLiteral("Вы проиграли. Ваш счет:") + score;
}

}  // namespace

class FormEndingTest : public FormFixture {
  Q_OBJECT

 private slots:
  // "Выход" in mid-game ends the program without a word.
  void exitCommand() {
    TForm1& form = *form_;
    const WhenBoxOpens boxes([](QMessageBox& box) { PressEnter(box); });
    const int code = RunLoop([&] {
      form.N1->trigger();
      form.N4->trigger();
      QVERIFY(form.isVisible());  // it stays up until the loop has ended
    });
    QCOMPARE(code, 0);
    QVERIFY(Ending());
    QCOMPARE(boxes.Seen(), 0);
  }

  // The window manager's close, handed to Qt as every platform plugin hands
  // it, through the window-system event queue (QWidget::close() would skip
  // the queue), takes the same path as "Выход".
  void closeRequestFromOutside() {
    TForm1& form = *form_;
    const int code =
        RunLoop([&] { QWindowSystemInterface::handleCloseEvent(form.windowHandle()); });
    QCOMPARE(code, 0);
    QVERIFY(Ending());
  }

  // Stopped at the left border: the lose box, captioned with the application's
  // title, gives the score; Enter dismisses it and the program ends.
  void loseMessage() {
    TForm1& form = *form_;
    Board& board = form.board();
    Put(board, kHead, 0, 200);
    Put(board, kFirstSegment, 0, 200, false);
    board.score = "12";
    QString text;
    QString caption;
    bool timerOnWhileOpen = true;
    const WhenBoxOpens answer([&](QMessageBox& box) {
      text = box.text();
      caption = box.windowTitle();
      timerOnWhileOpen = form.Timer1->Enabled();
      PressEnter(box);
    });
    const int code = RunLoop([&] {
      form.N41->trigger();
      form.Timer1->SetEnabled(true);
    });
    QCOMPARE(code, 0);
    QCOMPARE(text, LoseText("12"));
    QCOMPARE(caption, ApplicationTitle());
    QVERIFY(!timerOnWhileOpen);
  }

  // Stopped in a corner with segment 2 hidden, two border tests lose in one
  // tick; the second box comes after the close request and is gone at once.
  void cornerLossShowsOneBox() {
    TForm1& form = *form_;
    Board& board = form.board();
    board.Direction = Heading::Up;
    Put(board, kHead, 0, 0);
    Put(board, kFirstSegment, 0, 0, false);
    const WhenBoxOpens boxes(PressEnter);
    const int code = RunLoop([&] { form.Timer1Timer(form.Timer1); });
    QCOMPARE(code, 0);
    QCOMPARE(boxes.Seen(), 1);
    QVERIFY(VisibleBoxes().isEmpty());
  }

  // The real timer runs on inside the win box, and a tick nested in it loses:
  // once the lose box is dismissed every box under it closes by itself and the
  // loop ends with code 0. With food item 100 on the border the head stays on
  // it, so a nested tick wins again on top before the next one loses.
  void lossInsideTheWinBox_data() {
    const QString win = QStringLiteral("Вы выиграли. Ваш счет 100 очков");
    QTest::addColumn<int>("foodLeft");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("winThenLoss") << 30 << QStringList{win, LoseText("99")};
    QTest::newRow("winOnWinThenLoss") << 0 << QStringList{win, win, LoseText("99")};
  }

  void lossInsideTheWinBox() {
    QFETCH(int, foodLeft);
    QFETCH(QStringList, texts);
    TForm1& form = *form_;
    Board& board = form.board();
    board.Direction = Heading::Left;
    Put(board, kHead, foodLeft + 10, 300);
    Put(board, Food(kFoodCount), foodLeft, 300);
    board.score = "99";

    QStringList shown;
    qsizetype stackedUnderTheLoseBox = 0;
    const WhenBoxOpens boxes([&](QMessageBox& box) {
      shown << box.text();
      if (shown.size() == texts.size()) {
        stackedUnderTheLoseBox = VisibleBoxes().size();
        PressEnter(box);
      }
    });
    const int code = RunLoop([&] {
      form.N41->trigger();
      form.Timer1->SetEnabled(true);
    });
    QCOMPARE(code, 0);
    QCOMPARE(shown, texts);
    QCOMPARE(stackedUnderTheLoseBox, texts.size());  // the win boxes still waited underneath
    QVERIFY(VisibleBoxes().isEmpty());
    QVERIFY(Ending());
    QCOMPARE(board.Shape(kHead).Left, 0);
  }
};

}  // namespace petlyashka::testing

QTEST_MAIN(petlyashka::testing::FormEndingTest)
#include "FormEndingTest.moc"
