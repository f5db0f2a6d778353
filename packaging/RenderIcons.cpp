// Writes the installed icons from the game's own drawing of them:
//   render-icons DIR
// makes DIR/NxN/apps/ID.png for every size and DIR/scalable/apps/ID.svg, the
// layout of the hicolor theme.

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <algorithm>
#include <iostream>

#include "Colours.h"
#include "GameIcon.h"

namespace {

using petlyashka::kDesktopId;

// The scalable icon is the largest drawing, as rectangles.
bool WriteSvg(const QString& path) {
  constexpr int kSize = petlyashka::kIconSizes.back();
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    return false;
  }
  QTextStream svg(&file);
  const auto rect = [&svg](const QRect& r, QRgb fill) {
    svg << R"(  <rect x=")" << r.x() << R"(" y=")" << r.y() << R"(" width=")" << r.width()
        << R"(" height=")" << r.height() << R"(" fill=")" << QColor(fill).name() << R"("/>)"
        << '\n';
  };
  svg << R"(<?xml version="1.0" encoding="UTF-8"?>)" << '\n'
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" << kSize << R"(" height=")" << kSize
      << R"(" viewBox="0 0 )" << kSize << ' ' << kSize << R"(" shape-rendering="crispEdges">)"
      << '\n';
  // SVG paints in document order, so the ground goes first and each square's black outer rectangle
  // goes before the fill that covers its middle.
  rect(QRect(0, 0, kSize, kSize), petlyashka::clGreen);
  for (const petlyashka::IconSquare& square : petlyashka::IconSquares(kSize)) {
    const int f = square.frame;
    rect(square.outer, petlyashka::clBlack);
    // The frame is what the fill leaves bare: an outer square 10 wide with f = 2 gets a fill 6
    // wide, 2 in from each side.
    rect(square.outer.adjusted(f, f, -f, -f), square.fill);
  }
  svg << "</svg>\n";
  return svg.status() == QTextStream::Ok && file.flush();
}

bool WritePngs(const QDir& dir) {
  // Stops at the first size that fails; the sizes already written stay on disk.
  return std::ranges::all_of(petlyashka::kIconSizes, [&dir](int size) {
    // Both %1 marks take the one argument, so 48 gives 48x48/apps.
    const QString folder = QStringLiteral("%1x%1/apps").arg(size);
    // Saving does not create folders, so mkpath comes first; it also succeeds when the folder is
    // already there.
    return dir.mkpath(folder) &&
           petlyashka::PaintIcon(size).save(dir.filePath(folder + '/' + kDesktopId + ".png"));
  });
}

}  // namespace

int main(int argc, char* argv[]) {
  const QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() != 2) {
    std::cerr << "usage: render-icons DIR\n";
    return 2;
  }
  const QDir dir(args.at(1));
  // The order matters: WriteSvg opens its file without making the folder, and a failed step skips
  // those after it. A failed write exits with 1, wrong usage with 2.
  if (!WritePngs(dir) || !dir.mkpath(QStringLiteral("scalable/apps")) ||
      !WriteSvg(dir.filePath(QStringLiteral("scalable/apps/") + kDesktopId + ".svg"))) {
    std::cerr << "render-icons: cannot write into " << args.at(1).toStdString() << '\n';
    return 1;
  }
  return 0;
}
