// What the client area shows: the field, the pieces with their rings, the cut
// at the client area's edge, the drawing order, and how the screen follows the
// board, repainting only what changed. The drawing runs once more at device
// pixel ratio 2, where every logical pixel must come out as one solid block.

#include <QPaintEvent>
#include <QRegion>
#include <QTest>

#include "BoardPainter.h"
#include "FormFixture.h"
#include "Tick.h"

namespace petlyashka::testing {

namespace {

bool AllGreen(const QImage& image) {
  for (int y = 0; y < 426; ++y) {
    for (int x = 0; x < 632; ++x) {
      if (At(image, x, y) != clGreen) {
        return false;
      }
    }
  }
  return true;
}

// Records the regions the client area is asked to paint.
class PaintLog : public QObject {
 public:
  explicit PaintLog(QWidget* watched) { watched->installEventFilter(this); }
  void Clear() {
    painted = {};
    events = 0;
  }

  QRegion painted;
  int events = 0;

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      painted += static_cast<QPaintEvent*>(event)->region();
      ++events;
    }
    return false;
  }
};

}  // namespace

class ScreenTest : public FormFixture {
  Q_OBJECT

 private slots:
  void devicePixelRatio() {
    const int expected = qEnvironmentVariableIntValue("PETLYASHKA_EXPECT_DPR");
    QCOMPARE(Drawn(*form_).devicePixelRatio(), expected == 0 ? 1.0 : double(expected));
  }

  void startsPlainGreen() {
    QVERIFY(AllGreen(Drawn(*form_)));
    QVERIFY(AllGreen(OnScreen(*form_)));
  }

  // Each piece: a 1-pixel black ring around an 8 x 8 fill. Neighbours touch
  // with a black line 2 pixels wide between their fills.
  void ringAndFill() {
    Board& board = form_->board();
    Put(board, kHead, 200, 100);
    Put(board, kFirstSegment, 210, 100);
    Put(board, Food(1), 200, 110);
    form_->FollowBoard();
    const QImage image = Drawn(*form_);
    for (int i = 0; i < 10; ++i) {
      QCOMPARE(At(image, 200 + i, 100), clBlack);
      QCOMPARE(At(image, 200 + i, 109), clBlack);
      QCOMPARE(At(image, 200, 100 + i), clBlack);
      QCOMPARE(At(image, 209, 100 + i), clBlack);
      QCOMPARE(At(image, 210, 100 + i), clBlack);
    }
    for (int y = 101; y <= 108; ++y) {
      for (int x = 201; x <= 208; ++x) {
        QCOMPARE(At(image, x, y), clLime);
        QCOMPARE(At(image, x + 10, y), clTeal);
        QCOMPARE(At(image, x, y + 10), clAqua);
      }
    }
    QCOMPARE(At(image, 199, 105), clGreen);
    QCOMPARE(At(image, 220, 105), clGreen);
    QCOMPARE(At(image, 205, 99), clGreen);
    QCOMPARE(At(image, 205, 120), clGreen);
  }

  // Of the column at Left 630 two pixel columns are seen, of the row at Top 420
  // six pixel rows; beyond them nothing, though the pieces count as shown.
  void cutAtTheClientEdge() {
    Board& board = form_->board();
    Put(board, kHead, 630, 200);
    Put(board, kFirstSegment, 300, 420);
    Put(board, Food(1), 630, 420);
    form_->FollowBoard();
    const QImage image = Drawn(*form_);
    QCOMPARE(image.size() / image.devicePixelRatio(), QSize(632, 426));
    for (int y = 200; y <= 209; ++y) {
      QCOMPARE(At(image, 630, y), clBlack);
      QCOMPARE(At(image, 631, y), (y == 200 || y == 209) ? clBlack : clLime);
    }
    for (int x = 300; x <= 309; ++x) {
      QCOMPARE(At(image, x, 420), clBlack);
      for (int y = 421; y <= 425; ++y) {
        QCOMPARE(At(image, x, y), (x == 300 || x == 309) ? clBlack : clTeal);
      }
    }
    QCOMPARE(At(image, 630, 425), clBlack);
    QCOMPARE(At(image, 631, 425), clAqua);
  }

  void unseenAndHiddenPiecesLeaveGreen() {
    Board& board = form_->board();
    Put(board, kHead, 640, 100);
    Put(board, kFirstSegment, 100, 430);
    Put(board, Food(1), 680, 450);
    Put(board, Food(2), 300, 300, false);
    form_->FollowBoard();
    QVERIFY(AllGreen(Drawn(*form_)));
  }

  // The higher-numbered piece covers the lower one. The lower piece sits 5
  // pixels left of the upper one, so the upper one's left ring crosses the
  // lower one's fill at x 105: black there only if the upper piece is on top.
  void drawingOrder_data() {
    QTest::addColumn<int>("lower");
    QTest::addColumn<uint>("lowerFill");
    QTest::addColumn<int>("upper");
    QTest::addColumn<uint>("upperFill");
    QTest::newRow("segment over head") << kHead << uint(clLime) << kFirstSegment << uint(clTeal);
    QTest::newRow("food over head") << kHead << uint(clLime) << Food(kFoodCount) << uint(clAqua);
    QTest::newRow("higher segment over lower") << 2 << uint(clTeal) << 3 << uint(clTeal);
    QTest::newRow("food over last segment")
        << kLastSegment << uint(clTeal) << Food(1) << uint(clAqua);
    QTest::newRow("higher food over lower") << Food(1) << uint(clAqua) << Food(2) << uint(clAqua);
  }
  void drawingOrder() {
    QFETCH(int, lower);
    QFETCH(uint, lowerFill);
    QFETCH(int, upper);
    QFETCH(uint, upperFill);
    Board& board = form_->board();
    Put(board, lower, 100, 100);
    Put(board, upper, 105, 100);
    form_->FollowBoard();
    const QImage image = Drawn(*form_);
    QCOMPARE(At(image, 105, 104), clBlack);
    QCOMPARE(At(image, 108, 104), upperFill);
    QCOMPARE(At(image, 109, 104), upperFill);  // the lower piece's right ring, covered

    // On one cell the upper piece hides the lower one whole; hiding it
    // reveals the lower one again.
    Put(board, upper, 100, 100);
    form_->FollowBoard();
    QCOMPARE(At(Drawn(*form_), 104, 104), upperFill);
    board.Shape(upper).Visible = false;
    form_->FollowBoard();
    QCOMPARE(At(Drawn(*form_), 104, 104), lowerFill);
  }

  // After a tick the screen shows exactly the shown pieces where they now
  // are: cells left behind are green again.
  void screenFollowsATick() {
    Board& board = form_->board();
    Put(board, kHead, 300, 200);
    Put(board, kFirstSegment, 310, 200);
    Put(board, 3, 320, 200);
    form_->FollowBoard();
    QTRY_COMPARE(At(OnScreen(*form_), 325, 205), clTeal);

    form_->Timer1Timer(form_->Timer1);
    QTRY_COMPARE(At(OnScreen(*form_), 325, 205), clGreen);
    const QImage image = OnScreen(*form_);
    QCOMPARE(At(image, 295, 205), clLime);
    QCOMPARE(At(image, 305, 205), clTeal);
    QCOMPARE(At(image, 315, 205), clTeal);
    QVERIFY(image == Drawn(*form_));

    // Hiding a piece that covers another shows the one beneath again.
    Put(board, Food(1), 290, 200);
    form_->FollowBoard();
    QTRY_COMPARE(At(OnScreen(*form_), 295, 205), clAqua);
    board.Shape(Food(1)).Visible = false;
    form_->FollowBoard();
    QTRY_COMPARE(At(OnScreen(*form_), 295, 205), clLime);
  }

  // A tick repaints the cells that changed and no more; nothing changed,
  // nothing is painted. Qt merges the requests made before a paint into it, so
  // once a marker's repaint has come, an earlier request would have come too.
  void repaintsOnlyWhatChanged() {
    Board& board = form_->board();
    Put(board, kHead, 300, 200);
    Put(board, kFirstSegment, 310, 200);
    form_->FollowBoard();
    QTRY_COMPARE(At(OnScreen(*form_), 315, 205), clTeal);

    PaintLog log(form_->centralWidget());
    form_->Timer1Timer(form_->Timer1);
    QTRY_VERIFY(log.events > 0);
    QCOMPARE(log.painted, QRegion(290, 200, 30, 10));

    log.Clear();
    board.Shape(Food(5)).Left += 10;  // hidden: nothing to show
    form_->FollowBoard();
    form_->FollowBoard();
    Put(board, Food(1), 100, 50);  // the marker
    form_->FollowBoard();
    QTRY_VERIFY(log.events > 0);
    QCOMPARE(log.painted, QRegion(100, 50, 10, 10));
  }

  // A win with the timer off: nothing ticks inside the box, so the screen
  // shows the board as the tick left it only if it was brought up to date
  // before the box opened.
  void winBoxOpensOnTheBoardAsItStands() {
    Board& board = form_->board();
    Put(board, kHead, 300, 200);
    Put(board, Food(kFoodCount), 290, 200);
    form_->FollowBoard();
    QTRY_COMPARE(At(OnScreen(*form_), 305, 205), clLime);

    QImage whileOpen;
    const WhenBoxOpens watch([&](QMessageBox& box) {
      (void)QTest::qWaitFor([&] { return At(OnScreen(*form_), 305, 205) == clGreen; }, 3000);
      whileOpen = OnScreen(*form_);
      PressEnter(box);
    });
    form_->Timer1Timer(form_->Timer1);
    QCOMPARE(watch.Seen(), 1);
    QCOMPARE(At(whileOpen, 305, 205), clGreen);  // the cell the head left
    QCOMPARE(At(whileOpen, 295, 205), clAqua);   // the last food item, over the head
  }

  void scoreCaptionFollows() {
    Board& board = form_->board();
    board.Direction = Heading::Left;
    Put(board, kHead, 300, 200);
    Put(board, Food(1), 290, 200);
    Put(board, Food(2), 290, 200, false);
    form_->Timer1Timer(form_->Timer1);
    QCOMPARE(form_->ScoreCaption(), QStringLiteral("2"));
    QCOMPARE(form_->N01->text(), QStringLiteral("&2"));
  }
};

}  // namespace petlyashka::testing

QTEST_MAIN(petlyashka::testing::ScreenTest)
#include "ScreenTest.moc"
