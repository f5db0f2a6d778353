// Looks at the real X screen for the end-to-end tests.
//   screen-probe find X Y W H #rrggbb
// prints "x y" of the first pixel of that colour in the rectangle, row by row,
// or "none". Coordinates are the screen's. Exit code 2 on bad arguments.

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QStringList>
#include <iostream>

namespace {

int Usage() {
  std::cerr << "usage: screen-probe find X Y W H #rrggbb\n";
  return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  const QGuiApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments().mid(1);
  if (args.isEmpty()) {
    return Usage();
  }
  const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();

  if (args.at(0) == QLatin1String("find") && args.size() == 6) {
    const QRect area(args.at(1).toInt(), args.at(2).toInt(), args.at(3).toInt(),
                     args.at(4).toInt());
    const QColor wanted(args.at(5));
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        if (screen.pixelColor(x, y) == wanted) {
          std::cout << x << ' ' << y << '\n';
          return 0;
        }
      }
    }
    std::cout << "none\n";
    return 0;
  }
  return Usage();
}
