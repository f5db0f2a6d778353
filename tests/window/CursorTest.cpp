// The pointer over the client area is the game's own no-drop pointer: a white
// ring crossed by a bar from upper right to lower left, outlined in black,
// 18 pixels across, hot spot at 2, 2. Run once more at device pixel ratio 2,
// where every pixel of it must come out as one solid block.

#include <QTest>

#include "FormFixture.h"

namespace petlyashka::testing {

namespace {

constexpr int kSize = 18;
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kClear = 0;

}  // namespace

class CursorTest : public FormFixture {
  Q_OBJECT

  QCursor cursor_;
  QImage image_;

  // The colour of the cursor's logical pixel (x, y), clear outside it.
  [[nodiscard]] QRgb Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= kSize || y >= kSize) {
      return kClear;
    }
    const QRgb pixel = At(image_, x, y);
    return qAlpha(pixel) == 0 ? kClear : pixel;
  }

  void FormShown() override {
    cursor_ = form_->centralWidget()->cursor();
    image_ = cursor_.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
  }

 private slots:
  void ownBitmapAndHotSpot() {
    QCOMPARE(cursor_.shape(), Qt::BitmapCursor);
    QCOMPARE(cursor_.hotSpot(), QPoint(2, 2));
    const int expected = qEnvironmentVariableIntValue("PETLYASHKA_EXPECT_DPR");
    QCOMPARE(image_.devicePixelRatio(), expected == 0 ? 1.0 : double(expected));
    QCOMPARE(image_.size() / image_.devicePixelRatio(), QSize(kSize, kSize));
  }

  // Only white, black and clear, each pixel a solid block; black reaches all
  // four edges; no white pixel touches a clear one; and it looks the same
  // turned half a turn, as a ring crossed through its centre does.
  void ringOutlinedInBlack() {
    int edges = 0;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const QRgb pixel = Pixel(x, y);
        QVERIFY2(pixel == kWhite || pixel == kBlack || pixel == kClear,
                 qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
        QCOMPARE(Pixel(kSize - 1 - x, kSize - 1 - y), pixel);
        if (pixel == kWhite) {
          QVERIFY(Pixel(x - 1, y) != kClear && Pixel(x + 1, y) != kClear);
          QVERIFY(Pixel(x, y - 1) != kClear && Pixel(x, y + 1) != kClear);
        }
        const bool onEdge = x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1;
        edges += onEdge && pixel == kBlack ? 1 : 0;
      }
    }
    QVERIFY(edges >= 4);
    QCOMPARE(Pixel(0, 0), kClear);
    QCOMPARE(Pixel(kSize / 2, 1), kWhite);  // the ring
  }

  // Between the ring and the centre, the bar fills the upper right and lower
  // left; the upper left and lower right are open.
  void barFromUpperRightToLowerLeft() {
    QCOMPARE(Pixel(8, 8), kWhite);
    QCOMPARE(Pixel(12, 5), kWhite);
    QCOMPARE(Pixel(5, 12), kWhite);
    QCOMPARE(Pixel(7, 5), kClear);
    QCOMPARE(Pixel(10, 12), kClear);
  }
};

}  // namespace petlyashka::testing

QTEST_MAIN(petlyashka::testing::CursorTest)
#include "CursorTest.moc"
