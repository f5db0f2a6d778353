// The game window as the player meets it: its settings, the menu bar and its
// commands, the keys, the first activation and message boxes opened by a tick.

#include <QFont>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <array>

#include "FormFixture.h"
#include "Steering.h"
#include "Timer.h"

namespace petlyashka::testing {

class FormTest : public FormFixture {
  Q_OBJECT

 private slots:
  void windowSettings() {
    TForm1& form = *form_;
    QCOMPARE(form.windowTitle(), QStringLiteral("Петляшка"));
    QCOMPARE(form.frameGeometry().topLeft(), QPoint(192, 166));
    const Qt::WindowFlags flags = form.windowFlags();
    // An ordinary top-level, so that task bars list it; the close function
    // stays for the window manager's close, which ends the game as "Выход" does.
    // (Qt adds the system menu to a close button; what the window manager is
    // asked for is the frame hints' business, checked on a real X server.)
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinMaxButtonsHint));

    // The client area lies directly below the menu bar, whatever its height.
    const QRect client = form.centralWidget()->geometry();
    QCOMPARE(client.size(), QSize(632, 426));
    QCOMPARE(client.top(), form.MainMenu1->geometry().bottom() + 1);
    QCOMPARE(form.size(), QSize(632, form.MainMenu1->height() + 426));
    QCOMPARE(form.centralWidget()->cursor().shape(), Qt::BitmapCursor);
  }

  void clientAreaWhateverTheMenuBarHeight() {
    const QFont font = QApplication::font();
    QFont large = font;
    large.setPixelSize(40);
    QApplication::setFont(large);
    const auto tall = ShownForm();
    QApplication::setFont(font);
    QVERIFY(tall != nullptr);
    QVERIFY(tall->MainMenu1->height() > form_->MainMenu1->height());
    const QRect client = tall->centralWidget()->geometry();
    QCOMPARE(client.size(), QSize(632, 426));
    QCOMPARE(client.top(), tall->MainMenu1->geometry().bottom() + 1);
    QCOMPARE(tall->size(), QSize(632, tall->MainMenu1->height() + 426));
  }

  void windowCannotBeResized() {
    TForm1& form = *form_;
    const QSize size = form.size();
    QCOMPARE(form.minimumSize(), size);
    QCOMPARE(form.maximumSize(), size);
    form.resize(900, 700);
    QCOMPARE(form.size(), size);
  }

  void menuBar() {
    TForm1& form = *form_;
    QList<QString> captions;
    for (const QAction* item : form.MainMenu1->actions()) {
      captions << item->text();
    }
    QCOMPARE(captions, (QList<QString>{"Старт", "Очки", "&0", "Уровень сложности", "Выход"}));
    QCOMPARE(form.N2->menuAction(), form.MainMenu1->actions().at(3));
    QList<QString> levels;
    for (const QAction* item : form.N2->actions()) {
      levels << item->text();
    }
    QCOMPARE(levels, (QList<QString>{"1", "2", "3", "4", "5"}));

    // "Старт" is a command on the bar itself, not a drop-down; nothing has a
    // shortcut or a check mark.
    QVERIFY(form.N1->menu() == nullptr);
    for (const QAction* item : form.MainMenu1->actions() + form.N2->actions()) {
      QVERIFY2(item->shortcut().isEmpty(), qPrintable(item->text()));
      QVERIFY2(!item->isCheckable(), qPrintable(item->text()));
      QVERIFY(item->isEnabled() && item->isVisible());
    }
    QCOMPARE(form.ScoreCaption(), QStringLiteral("0"));
  }

  void pointsAndScoreItemsAreInert() {
    TForm1& form = *form_;
    const Board before = form.board();
    form.N3->trigger();
    form.N01->trigger();
    QVERIFY(form.board().shapes == before.shapes);
    QCOMPARE(form.board().Direction, before.Direction);
    QVERIFY(!form.Timer1->Enabled());
  }

  // Alt with the score's first digit selects the score item, and that does
  // nothing; reading the caption still gives the bare digits.
  void scoreAccessKey() {
    TForm1& form = *form_;
    form.board().score = "42";
    form.FollowBoard();
    QCOMPARE(form.N01->text(), QStringLiteral("&42"));
    QCOMPARE(form.ScoreCaption(), QStringLiteral("42"));

    QSignalSpy chosen(form.N01, &QAction::triggered);
    const Board before = form.board();
    QTest::keyClick(form.windowHandle(), Qt::Key_4, Qt::AltModifier);
    QCOMPARE(chosen.count(), 1);
    QVERIFY(form.board().shapes == before.shapes);
    QCOMPARE(form.board().Direction, before.Direction);
    QVERIFY(!form.Timer1->Enabled());
    QCOMPARE(form.ScoreCaption(), QStringLiteral("42"));
  }

  void startShowsTheGameAndSwitchesTheTimerOn() {
    TForm1& form = *form_;
    form.N1->trigger();
    QVERIFY(form.Timer1->Enabled());
    QCOMPARE(form.Timer1->Interval(), 500);
    QCOMPARE(form.board().Shape(kHead), (Piece{350, 250, true}));
    QVERIFY(form.board().Shape(Food(1)).Visible);
    form.Timer1->SetEnabled(false);
  }

  void speedLevels_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("interval");
    QTest::newRow("1") << 1 << 1000;
    QTest::newRow("2") << 2 << 500;
    QTest::newRow("3") << 3 << 250;
    QTest::newRow("4") << 4 << 100;
    QTest::newRow("5") << 5 << 10;
  }
  void speedLevels() {
    QFETCH(int, level);
    QFETCH(int, interval);
    TForm1& form = *form_;
    form.N2->actions().at(level - 1)->trigger();
    QCOMPARE(form.Timer1->Interval(), interval);
    QVERIFY(!form.Timer1->Enabled());  // choosing a level starts nothing

    // The level holds for the next game and through a Start in mid-game.
    form.N1->trigger();
    form.N1->trigger();
    QCOMPARE(form.Timer1->Interval(), interval);
    QVERIFY(form.Timer1->Enabled());
    form.Timer1->SetEnabled(false);

    // Its handler, called by name, sets the same interval.
    const std::array handlers{&TForm1::N11Click, &TForm1::N21Click, &TForm1::N31Click,
                              &TForm1::N41Click, &TForm1::N51Click};
    form.N2->actions().at(level == 1 ? 1 : 0)->trigger();
    (form.*handlers.at(static_cast<std::size_t>(level - 1)))(nullptr);
    QCOMPARE(form.Timer1->Interval(), interval);
  }

  // Choosing the level in force, "2" at start-up included, must not restart
  // the countdown: chosen again every 20 ms, it would otherwise hold the next
  // tick off for good.
  void levelInForceKeepsTheRhythm_data() {
    QTest::addColumn<int>("level");
    QTest::newRow("2 at start-up") << 2;
    QTest::newRow("4 again") << 4;
  }
  void levelInForceKeepsTheRhythm() {
    QFETCH(int, level);
    TForm1& form = *form_;
    QAction* item = form.N2->actions().at(level - 1);
    if (level != 2) {
      item->trigger();
    }
    form.N1->trigger();
    QTimer chooser;
    connect(&chooser, &QTimer::timeout, item, &QAction::trigger);
    chooser.start(20);
    QTRY_VERIFY_WITH_TIMEOUT(form.board().Shape(kHead).Left < 350, 10000);
    form.Timer1->SetEnabled(false);
  }

  void keysSteer_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    const Qt::KeyboardModifiers none;
    QTest::newRow("left") << int(Qt::Key_Left) << none << 3 << 1;
    QTest::newRow("right refused while left") << int(Qt::Key_Right) << none << 1 << 1;
    QTest::newRow("up with shift")
        << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 1 << 3;
    QTest::newRow("down with ctrl")
        << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::ControlModifier) << 1 << 4;
    QTest::newRow("left with alt")
        << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::AltModifier) << 4 << 1;
    QTest::newRow("right with ctrl and shift")
        << int(Qt::Key_Right) << (Qt::ControlModifier | Qt::ShiftModifier) << 3 << 2;
    QTest::newRow("keypad up") << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 2
                               << 3;
    // Qt's values of these four are 37..40, the arrows' virtual-key codes.
    QTest::newRow("percent") << int(Qt::Key_Percent) << none << 3 << 3;
    QTest::newRow("ampersand") << int(Qt::Key_Ampersand) << none << 1 << 1;
    QTest::newRow("apostrophe") << int(Qt::Key_Apostrophe) << none << 3 << 3;
    QTest::newRow("parenleft") << int(Qt::Key_ParenLeft) << none << 1 << 1;
    QTest::newRow("space") << int(Qt::Key_Space) << none << 1 << 1;
  }
  void keysSteer() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, from);
    QFETCH(int, to);
    TForm1& form = *form_;
    form.board().Direction = from;
    QTest::keyClick(form.windowHandle(), static_cast<Qt::Key>(key), modifiers);
    QCOMPARE(form.board().Direction, to);
  }

  // A held key repeats, and every repeat reaches the handler; two presses
  // within one tick can turn the worm back on itself.
  void repeatsAndQuickPressesSteer() {
    TForm1& form = *form_;
    QCOMPARE(form.board().Direction, Heading::Left);
    QTest::keyPress(form.windowHandle(), Qt::Key_Up);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(&form, &repeat);
    QCOMPARE(form.board().Direction, Heading::Up);
    QTest::keyRelease(form.windowHandle(), Qt::Key_Up);
    QTest::keyClick(form.windowHandle(), Qt::Key_Right);
    QCOMPARE(form.board().Direction, Heading::Right);
  }

  // Alt alone and F10 hand the keyboard to the menu bar, where the arrows move
  // through the menu; Esc gives it back and the arrows steer again.
  void menuKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("alt") << int(Qt::Key_Alt) << Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::newRow("f10") << int(Qt::Key_F10) << Qt::KeyboardModifiers();
  }
  void menuKeys() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    TForm1& form = *form_;
    QTest::keyClick(form.windowHandle(), static_cast<Qt::Key>(key), modifiers);
    QCOMPARE(QApplication::focusWidget(), form.MainMenu1);
    QCOMPARE(form.MainMenu1->activeAction(), form.N1);
    QTest::keyClick(form.windowHandle(), Qt::Key_Up);
    QCOMPARE(form.board().Direction, Heading::Left);

    QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), &form);
    QTest::keyClick(form.windowHandle(), Qt::Key_Up);
    QCOMPARE(form.board().Direction, Heading::Up);
  }

  // The first activation points the worm left; the activations that follow a
  // message box or a switch back to the window leave the direction alone.
  void activationCountsOnce() {
    TForm1& form = *form_;
    QCOMPARE(form.board().Direction, Heading::Left);
    QTest::keyClick(form.windowHandle(), Qt::Key_Up);

    // A win with the timer off: the tick opens its box and nothing runs inside.
    Put(form.board(), kHead, 200, 200);
    Put(form.board(), Food(kFoodCount), 200, 190);
    const WhenBoxOpens dismiss(PressEnter);
    form.Timer1Timer(form.Timer1);
    QCOMPARE(dismiss.Seen(), 1);
    QTRY_VERIFY(form.isActiveWindow());
    QCOMPARE(form.board().Direction, Heading::Up);

    QWidget other;
    QVERIFY(ShowActive(other));
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(form.board().Direction, Heading::Up);
  }

  // The win box leaves the timer on: ticks run inside the tick that opened it,
  // the worm moves on and the screen follows, while the box waits.
  void ticksRunWhileTheWinBoxIsOpen() {
    TForm1& form = *form_;
    Board& board = form.board();
    Put(board, kHead, 300, 200);
    Put(board, Food(kFoodCount), 290, 200);
    board.score = "99";

    QString text;
    QImage whileOpen;
    const WhenBoxOpens watch([&](QMessageBox& box) {
      text = box.text();
      form.Timer1Timer(form.Timer1);
      form.Timer1Timer(form.Timer1);
      (void)QTest::qWaitFor([&] { return At(OnScreen(form), 275, 205) == clLime; });
      whileOpen = OnScreen(form);
      PressEnter(box);
    });
    form.Timer1Timer(form.Timer1);
    QCOMPARE(watch.Seen(), 1);
    QCOMPARE(text, QStringLiteral("Вы выиграли. Ваш счет 100 очков"));
    QCOMPARE(board.Shape(kHead), (Piece{270, 200, true}));
    QCOMPARE(At(whileOpen, 275, 205), clLime);
    QCOMPARE(At(whileOpen, 295, 205), clAqua);  // the last food item stays
    QCOMPARE(form.ScoreCaption(), QStringLiteral("99"));
  }
};

}  // namespace petlyashka::testing

QTEST_MAIN(petlyashka::testing::FormTest)
#include "FormTest.moc"
