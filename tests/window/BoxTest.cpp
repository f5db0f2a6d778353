// The real window around a message box: no route into its commands while a
// box is open, and nothing greyed meanwhile; the arrows steer at once after a
// box; and boxes stacked by ticks end the game with one OK.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMenuBar>
#include <QTest>

#include "FormFixture.h"
#include "Steering.h"

namespace petlyashka::testing {

namespace {

// The ways a player, a script or an assistive tool can choose "Старт".
enum class Route { Trigger, AccessiblePress, ClickOnTheBar, ClickThroughTheWindow, MenuKeys };

void ChooseStart(TForm1& form, Route route) {
  const QPoint start = form.MainMenu1->actionGeometry(form.N1).center();
  switch (route) {
    case Route::Trigger:
      form.N1->trigger();
      break;
    case Route::AccessiblePress: {
      QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(form.MainMenu1);
      QAccessibleInterface* item = bar->child(0);
      QCOMPARE(item->text(QAccessible::Name), QStringLiteral("Старт"));
      item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
      break;
    }
    case Route::ClickOnTheBar:  // straight to the widget, past the window
      QTest::mouseClick(form.MainMenu1, Qt::LeftButton, {}, start);
      break;
    case Route::ClickThroughTheWindow:
      QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                        form.MainMenu1->mapTo(&form, start));
      break;
    case Route::MenuKeys:
      QTest::keyClick(form.windowHandle(), Qt::Key_F10);
      QTest::keyClick(form.windowHandle(), Qt::Key_Return);
      break;
  }
}

// A win with the timer off: the tick opens its box and nothing runs inside
// but what the action does.
void OpenWinBox(TForm1& form, const std::function<void(QMessageBox&)>& action) {
  Put(form.board(), kHead, 200, 200);
  Put(form.board(), Food(kFoodCount), 200, 190);
  form.board().Direction = Heading::Up;
  const WhenBoxOpens boxes(action);
  form.Timer1Timer(form.Timer1);
  QCOMPARE(boxes.Seen(), 1);
}

}  // namespace

class BoxTest : public FormFixture {
  Q_OBJECT

 private slots:
  void noCommandWhileABoxIsOpen_data() {
    QTest::addColumn<Route>("route");
    QTest::newRow("trigger") << Route::Trigger;
    QTest::newRow("accessible press") << Route::AccessiblePress;
    QTest::newRow("click on the bar") << Route::ClickOnTheBar;
    QTest::newRow("click through the window") << Route::ClickThroughTheWindow;
    QTest::newRow("menu keys") << Route::MenuKeys;
  }
  void noCommandWhileABoxIsOpen() {
    QFETCH(Route, route);
    TForm1& form = *form_;

    // The route works while no box is open.
    ChooseStart(form, route);
    QVERIFY(form.Timer1->Enabled());
    form.Timer1->SetEnabled(false);
    QTest::keyClick(form.windowHandle(), Qt::Key_Escape);  // leaves the menu

    bool started = false;
    bool greyed = false;
    OpenWinBox(form, [&](QMessageBox& box) {
      const Board before = form.board();
      ChooseStart(form, route);
      started = form.Timer1->Enabled() || form.board().shapes != before.shapes;
      greyed = !form.MainMenu1->isEnabled() || !form.N1->isEnabled();
      PressEnter(box);
    });
    QVERIFY(!started);
    QVERIFY(!greyed);
  }

  // Once the box is gone the first arrow steers: no key is lost and no new
  // activation turns the worm left. On a loaded machine the box can be
  // dismissed before the news that it has the keyboard comes in, and Qt then
  // takes the closed box for the focus window; the window gets the keyboard
  // back all the same.
  void arrowsSteerAtOnceAfterABox_data() {
    QTest::addColumn<bool>("beforeItsActivation");
    QTest::newRow("once it is active") << false;
    QTest::newRow("before its activation came in") << true;
  }
  void arrowsSteerAtOnceAfterABox() {
    QFETCH(bool, beforeItsActivation);
    TForm1& form = *form_;
    OpenWinBox(form, [beforeItsActivation](QMessageBox& box) {
      if (beforeItsActivation) {
        box.windowHandle()->requestActivate();
      }
      PressEnter(box);
      if (beforeItsActivation) {
        QCoreApplication::processEvents();
      }
    });
    QTest::keyClick(form.windowHandle(), Qt::Key_Right);
    QCOMPARE(form.board().Direction, Heading::Right);
    QTRY_VERIFY(form.isActiveWindow());
    QCOMPARE(form.board().Direction, Heading::Right);
    QTest::keyClick(form.windowHandle(), Qt::Key_Down);
    QCOMPARE(form.board().Direction, Heading::Down);
  }
};

}  // namespace petlyashka::testing

QTEST_MAIN(petlyashka::testing::BoxTest)
#include "BoxTest.moc"
