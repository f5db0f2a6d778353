// Looks at the real X screen for the end-to-end tests.
//   screen-probe find X Y W H #rrggbb
// prints "x y" of the first pixel of that colour in the rectangle, row by row,
// or "none".
//   screen-probe find X Y W H #rrggbb AW AH
// the same for the first AW x AH block whose four corners all have that
// colour: a field found by its corners, not by a speck of its colour.
//   screen-probe grab X Y W H FILE.png
// writes the rectangle as a PNG.
// Coordinates are the screen's. Exit code 2 on bad arguments, 1 when the file
// cannot be written.

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QStringList>
#include <iostream>

namespace {

int Usage() {
  std::cerr << "usage: screen-probe find X Y W H #rrggbb [AW AH]\n"
               "       screen-probe grab X Y W H FILE.png\n";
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

}  // namespace

int main(int argc, char* argv[]) {
  const QGuiApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments().mid(1);
  const bool find = !args.isEmpty() && args.at(0) == QLatin1String("find");
  if (args.size() != 6 && !(find && args.size() == 8)) {
    return Usage();
  }
  const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
  if (find) {
    const QSize block =
        args.size() == 8 ? QSize(args.at(6).toInt(), args.at(7).toInt()) : QSize(1, 1);
    return Find(screen, Area(args), QColor(args.at(5)), block);
  }
  if (args.at(0) == QLatin1String("grab")) {
    return Grab(screen, Area(args), args.at(5));
  }
  return Usage();
}
