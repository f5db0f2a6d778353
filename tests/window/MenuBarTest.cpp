// The menu bar as the player sees it, from what the window has painted: the
// item that has the keyboard is marked and the mark follows the arrows, the
// score's access key is underlined only while Alt is held or the bar has the
// keyboard, and the game goes on while a drop-down is open.

#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "FormFixture.h"
#include "Steering.h"

namespace petlyashka::testing {

namespace {

// The menu bar as it stands on screen, without painting anything anew.
QImage BarOnScreen(TForm1& form) {
  const QImage window = form.screen()->grabWindow(form.winId()).toImage();
  const qreal ratio = window.devicePixelRatio();
  const QRect bar = form.MainMenu1->geometry();
  return window.copy(QRect(bar.topLeft() * ratio, bar.size() * ratio));
}

QImage Part(const QImage& bar, const QRect& item) {
  const qreal ratio = bar.devicePixelRatio();
  return bar.copy(QRect(item.topLeft() * ratio, item.size() * ratio));
}

}  // namespace

class MenuBarTest : public FormFixture {
  Q_OBJECT

  void FormShown() override { QTest::qWait(0); }  // the first paint

  [[nodiscard]] QRect ItemRect(QAction* item) const {
    return form_->MainMenu1->actionGeometry(item);
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(form_->windowHandle(), key, modifiers);
  }
  // Whether the item looks on screen as it does in the picture.
  [[nodiscard]] bool LooksAsIn(const QImage& picture, QAction* item) const {
    return Part(BarOnScreen(*form_), ItemRect(item)) == Part(picture, ItemRect(item));
  }

  void MenuKeys(std::initializer_list<Qt::Key> keys) {
    Key(Qt::Key_Alt, Qt::AltModifier);
    for (const Qt::Key key : keys) {
      Key(key);
    }
  }

 private slots:
  void keyboardModeIsSeen_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("f10") << int(Qt::Key_F10) << Qt::KeyboardModifiers();
    QTest::newRow("alt") << int(Qt::Key_Alt) << Qt::KeyboardModifiers(Qt::AltModifier);
  }
  void keyboardModeIsSeen() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    TForm1& form = *form_;
    const QImage before = BarOnScreen(form);

    Key(static_cast<Qt::Key>(key), modifiers);
    QCOMPARE(form.MainMenu1->activeAction(), form.N1);
    QTRY_VERIFY(!LooksAsIn(before, form.N1));
    QVERIFY(LooksAsIn(before, form.N3));

    Key(Qt::Key_Right);
    QCOMPARE(form.MainMenu1->activeAction(), form.N3);
    QTRY_VERIFY(!LooksAsIn(before, form.N3));
    QVERIFY(LooksAsIn(before, form.N1));

    Key(Qt::Key_Escape);
    QTRY_COMPARE(BarOnScreen(form), before);
    QTest::keyClick(form.windowHandle(), Qt::Key_Up);
    QCOMPARE(form.board().Direction, Heading::Up);
  }

  // Enter on the framed item chooses it: "Старт" from the keyboard alone.
  void enterChoosesTheFramedItem() {
    TForm1& form = *form_;
    Key(Qt::Key_F10);
    Key(Qt::Key_Return);
    QVERIFY(form.Timer1->Enabled());
    QCOMPARE(form.board().Shape(kHead), (Piece{350, 250, true}));
    form.Timer1->SetEnabled(false);
  }

  // The underline under the score's first digit: shown while Alt is down,
  // gone once it is up again after Alt with the digit, back while the bar has
  // the keyboard after a lone Alt, gone after Esc.
  void accessKeyUnderlinedOnlyWithAlt() {
    TForm1& form = *form_;
    const QImage before = BarOnScreen(form);
    QWindow* window = form.windowHandle();

    QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
    QTRY_VERIFY(!LooksAsIn(before, form.N01));
    QVERIFY(LooksAsIn(before, form.N1));
    QTest::keyClick(window, Qt::Key_0, Qt::AltModifier);
    QVERIFY(!LooksAsIn(before, form.N01));
    QTest::keyRelease(window, Qt::Key_Alt, Qt::NoModifier);
    QTRY_COMPARE(BarOnScreen(form), before);

    Key(Qt::Key_Alt, Qt::AltModifier);
    QTRY_VERIFY(!LooksAsIn(before, form.N01));
    Key(Qt::Key_Escape);
    QTRY_COMPARE(BarOnScreen(form), before);
  }

  // Opening "Уровень сложности" stops nothing: the ticks go on and the worm
  // moves on screen while the drop-down waits for a choice.
  void ticksGoOnWhileTheDropDownIsOpen() {
    TForm1& form = *form_;
    form.N41->trigger();
    form.N1->trigger();
    MenuKeys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down});
    QTRY_VERIFY(form.N2->isVisible());
    QTRY_VERIFY(form.board().Shape(kHead).Left <= 330);
    const Piece head = form.board().Shape(kHead);
    QVERIFY(form.N2->isVisible());
    form.Timer1->SetEnabled(false);
    QTRY_COMPARE(At(OnScreen(form), head.Left + 5, head.Top + 5), clLime);
    QTest::keyClick(form.N2, Qt::Key_Escape);
    QTRY_VERIFY(!form.N2->isVisible());
  }
};

}  // namespace petlyashka::testing

QTEST_MAIN(petlyashka::testing::MenuBarTest)
#include "MenuBarTest.moc"
