// Looks at the real X screen for the end-to-end tests.
//   screen-probe find X Y W H #rrggbb
// prints "x y" of the first pixel of that colour in the rectangle, row by row,
// or "none".
//   screen-probe find X Y W H #rrggbb AW AH
// the same for the first AW x AH block whose four corners all have that
// colour: a field found by its corners, not by a speck of its colour.
//   screen-probe grab X Y W H FILE.png
// writes the rectangle as a PNG.
//   screen-probe pieces X Y W H
// one line for each piece's fill seen whole in the rectangle (a block of
// lime, teal or aqua): "rrggbb x y w h left right top bottom", the widths of
// black beside the fill on each side, or -1 on a side where they differ from
// row to row; then "stray N", the number of pixels of no colour of the game,
// and "loose N", the black pixels in no cell of a piece whose fill is seen
// (a fill's cell reaches a ring of its width beyond it, as wide as the fill
// is a number of the design's pixels, 8).
// Coordinates are the screen's own pixels, whatever scale the desktop asks
// for. With SCREEN_PROBE_PICTURE=FILE.png it looks at that picture instead of
// the X screen: a compositor's own. Exit code 2 on bad arguments, 1 when the
// file cannot be written or read.

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QStringList>
#include <algorithm>
#include <array>
#include <iostream>
#include <vector>

namespace {

int Usage() {
  std::cerr << "usage: screen-probe find X Y W H #rrggbb [AW AH]\n"
               "       screen-probe grab X Y W H FILE.png\n"
               "       screen-probe pieces X Y W H\n";
  return 2;
}

QRect Area(const QStringList& args) {
  return {args.at(1).toInt(), args.at(2).toInt(), args.at(3).toInt(), args.at(4).toInt()};
}

int Find(const QImage& screen, const QRect& area, const QColor& wanted, const QSize& block) {
  const auto is = [&](int x, int y) { return screen.pixelColor(x, y) == wanted; };
  const int right = block.width() - 1;
  const int bottom = block.height() - 1;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (is(x, y) && is(x + right, y) && is(x, y + bottom) && is(x + right, y + bottom)) {
        std::cout << x << ' ' << y << '\n';
        return 0;
      }
    }
  }
  std::cout << "none\n";
  return 0;
}

int Grab(const QImage& screen, const QRect& area, const QString& file) {
  if (!screen.copy(area).save(file, "PNG")) {
    std::cerr << "screen-probe: cannot write " << file.toStdString() << '\n';
    return 1;
  }
  return 0;
}

constexpr QRgb kBlack = 0x000000;
constexpr std::array<QRgb, 3> kFills{0x00ff00, 0x008080, 0x00ffff};  // head, body, food
constexpr std::array<QRgb, 5> kGameColours{kBlack, 0x008000, kFills[0], kFills[1], kFills[2]};

bool IsFill(QRgb colour) {
  return std::find(kFills.begin(), kFills.end(), colour) != kFills.end();
}

// The black beside a fill, counted outward from each of its pixels along one
// side: the width if it is the same everywhere, else -1.
int RingWidth(const QImage& image, QPoint from, QPoint along, QPoint outward, int length) {
  int width = -1;
  for (int i = 0; i < length; ++i) {
    int run = 0;
    QPoint at = from + along * i + outward;
    while (image.rect().contains(at) && (image.pixel(at) & 0xffffff) == kBlack) {
      ++run;
      at += outward;
    }
    if (i > 0 && run != width) {
      return -1;
    }
    width = run;
  }
  return width;
}

int Pieces(const QImage& screen, const QRect& area) {
  const QImage image = screen.copy(area);
  const auto at = [&](int x, int y) { return image.pixel(x, y) & 0xffffff; };
  std::vector<bool> seen(static_cast<std::size_t>(image.width()) *
                         static_cast<std::size_t>(image.height()));
  const auto seenAt = [&](int x, int y) {
    return seen[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width()) +
                static_cast<std::size_t>(x)];
  };
  int stray = 0;
  std::vector<QRect> cells;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb colour = at(x, y);
      if (std::find(kGameColours.begin(), kGameColours.end(), colour) == kGameColours.end()) {
        ++stray;
      }
      if (!IsFill(colour) || seenAt(x, y)) {
        continue;
      }
      int w = 0;
      while (x + w < image.width() && at(x + w, y) == colour) {
        ++w;
      }
      int h = 0;
      while (y + h < image.height() && at(x, y + h) == colour) {
        ++h;
      }
      for (int dy = 0; dy < h; ++dy) {
        for (int dx = 0; dx < w; ++dx) {
          seenAt(x + dx, y + dy) = true;
        }
      }
      const int ring = std::max(w, h) / 8;
      cells.emplace_back(x - ring, y - ring, w + 2 * ring, h + 2 * ring);
      // A fill cut by the rectangle's edge is not seen whole.
      if (x == 0 || y == 0 || x + w == image.width() || y + h == image.height()) {
        continue;
      }
      std::cout << QColor(colour).name().mid(1).toStdString() << ' ' << area.x() + x << ' '
                << area.y() + y << ' ' << w << ' ' << h << ' '
                << RingWidth(image, {x, y}, {0, 1}, {-1, 0}, h) << ' '
                << RingWidth(image, {x + w - 1, y}, {0, 1}, {1, 0}, h) << ' '
                << RingWidth(image, {x, y}, {1, 0}, {0, -1}, w) << ' '
                << RingWidth(image, {x, y + h - 1}, {1, 0}, {0, 1}, w) << '\n';
    }
  }
  int loose = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QPoint point(x, y);
      const bool inACell = std::any_of(cells.begin(), cells.end(),
                                       [&](const QRect& cell) { return cell.contains(point); });
      if (at(x, y) == kBlack && !inACell) {
        ++loose;
      }
    }
  }
  std::cout << "stray " << stray << '\n' << "loose " << loose << '\n';
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  // The rectangle and the image in the X server's pixels, not in pixels that
  // a scale factor from the X resources has enlarged.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  const QGuiApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments().mid(1);
  const bool find = !args.isEmpty() && args.at(0) == QLatin1String("find");
  const bool pieces = !args.isEmpty() && args.at(0) == QLatin1String("pieces");
  if (args.size() != 6 && !(find && args.size() == 8) && !(pieces && args.size() == 5)) {
    return Usage();
  }
  const QString picture = qEnvironmentVariable("SCREEN_PROBE_PICTURE");
  const QImage screen = picture.isEmpty()
                            ? QGuiApplication::primaryScreen()->grabWindow(0).toImage()
                            : QImage(picture).convertToFormat(QImage::Format_RGB32);
  if (screen.isNull()) {
    std::cerr << "screen-probe: cannot read " << picture.toStdString() << '\n';
    return 1;
  }
  if (find) {
    const QSize block =
        args.size() == 8 ? QSize(args.at(6).toInt(), args.at(7).toInt()) : QSize(1, 1);
    return Find(screen, Area(args), QColor(args.at(5)), block);
  }
  if (args.at(0) == QLatin1String("grab")) {
    return Grab(screen, Area(args), args.at(5));
  }
  if (pieces && args.size() == 5) {
    return Pieces(screen, Area(args));
  }
  return Usage();
}
