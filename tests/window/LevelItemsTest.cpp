// The speed levels as a screen reader's client works them, through their own
// accessible interfaces: caption and interval, their place under the
// drop-down, how they show, and the press that chooses them.

#include <QAccessible>
#include <QMenu>
#include <QTest>
#include <array>

#include "FormFixture.h"
#include "Timer.h"

namespace petlyashka::testing {

class LevelItemsTest : public FormFixture {
  Q_OBJECT

 private slots:

  void readAndPressed() {
    const std::array intervals{1000, 500, 250, 100, 10};
    QAccessibleInterface* dropDown = QAccessible::queryAccessibleInterface(form_->N2);
    QVERIFY(dropDown != nullptr);
    for (int i = 0; i < 5; ++i) {
      const auto at = static_cast<std::size_t>(i);
      QAccessibleInterface* item = QAccessible::queryAccessibleInterface(form_->LevelItem(i + 1));
      QVERIFY(item != nullptr);
      QCOMPARE(item->role(), QAccessible::MenuItem);
      QCOMPARE(item->text(QAccessible::Name), QString::number(i + 1));
      QCOMPARE(item->text(QAccessible::Description), QStringLiteral("%1 мс").arg(intervals.at(at)));
      // The bridge names an item by its path from the window down.
      QCOMPARE(item->parent(), dropDown);
      QCOMPARE(dropDown->child(i), item);
      QCOMPARE(dropDown->indexOfChild(item), i);

      QAccessibleActionInterface* actions = item->actionInterface();
      QVERIFY(actions != nullptr);
      QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
      actions->doAction(QAccessibleActionInterface::pressAction());
      QCOMPARE(form_->Timer1->Interval(), intervals.at(at));
    }
  }

  void shownOnlyWithTheDropDown() {
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(form_->N31);
    QVERIFY(item->state().invisible);
    QVERIFY(!item->state().focused);

    form_->N2->popup(form_->mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(form_->N2));
    form_->N2->setActiveAction(form_->N31);
    QVERIFY(!item->state().invisible);
    QVERIFY(item->state().focused);
    QVERIFY(!item->state().disabled);
    const QRect onScreen = item->rect();
    QVERIFY(!onScreen.isEmpty());
    QVERIFY(form_->N2->geometry().contains(onScreen));
    form_->N2->hide();
  }
};

}  // namespace petlyashka::testing

QTEST_MAIN(petlyashka::testing::LevelItemsTest)
#include "LevelItemsTest.moc"
