// Checks the installed PNG icons as a task bar shows them:
//   icon-check HICOLOR_DIR
// For every size: the file is there and that size; every pixel is the
// field's green, a frame's black or a solid fill (nothing blurred in
// between); each fill is a rectangle framed in black on all four sides, at
// least one whole pixel wide; and each fill stands out from the field, by at
// least 3 : 1 in contrast. Prints what is wrong and exits 1; 2 on bad use.

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "Colours.h"
#include "GameIcon.h"

namespace {

using petlyashka::clBlack;
using petlyashka::clGreen;

// WCAG relative luminance and contrast ratio.
double Luminance(QRgb rgb) {
  const auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsFill(QRgb rgb) {
  return rgb != clGreen && rgb != clBlack;
}

// The fill rectangle that starts at its top-left pixel, grown right and down
// over the same colour.
QRect FillFrom(const QImage& image, int x, int y) {
  const QRgb fill = image.pixel(x, y);
  int right = x;
  while (right + 1 < image.width() && image.pixel(right + 1, y) == fill) {
    ++right;
  }
  int bottom = y;
  while (bottom + 1 < image.height() && image.pixel(x, bottom + 1) == fill) {
    ++bottom;
  }
  return {QPoint(x, y), QPoint(right, bottom)};
}

// Each side's ring of one pixel around the fill, all black.
bool Framed(const QImage& image, const QRect& fill) {
  const QRect ring = fill.adjusted(-1, -1, 1, 1);
  if (!image.rect().contains(ring)) {
    return false;
  }
  for (int x = ring.left(); x <= ring.right(); ++x) {
    if (image.pixel(x, ring.top()) != clBlack || image.pixel(x, ring.bottom()) != clBlack) {
      return false;
    }
  }
  for (int y = ring.top(); y <= ring.bottom(); ++y) {
    if (image.pixel(ring.left(), y) != clBlack || image.pixel(ring.right(), y) != clBlack) {
      return false;
    }
  }
  return true;
}

std::vector<std::string> Faults(const QImage& image, int size) {
  if (image.isNull()) {
    return {"missing or unreadable"};
  }
  if (image.size() != QSize(size, size)) {
    return {"not " + std::to_string(size) + " px square"};
  }
  std::vector<std::string> faults;
  std::vector<QRect> fills;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const QRgb rgb = image.pixel(x, y);
      if (qAlpha(rgb) != 255) {
        return {"see-through pixels: the field must fill the icon"};
      }
      if (!IsFill(rgb) || std::any_of(fills.begin(), fills.end(),
                                      [x, y](const QRect& r) { return r.contains(x, y); })) {
        continue;
      }
      const QRect fill = FillFrom(image, x, y);
      fills.push_back(fill);
      const std::string where = " at " + std::to_string(fill.x()) + "," + std::to_string(fill.y());
      for (int fy = fill.top(); fy <= fill.bottom(); ++fy) {
        for (int fx = fill.left(); fx <= fill.right(); ++fx) {
          if (image.pixel(fx, fy) != rgb) {
            faults.push_back("a fill that is not one solid rectangle" + where);
            fy = fill.bottom();
            break;
          }
        }
      }
      if (!Framed(image, fill)) {
        faults.push_back("a square without a whole black frame" + where);
      }
      if (Contrast(rgb, clGreen) < 3.0) {
        faults.push_back(QColor(rgb).name().toStdString() + " hardly stands out from the field" +
                         where);
      }
    }
  }
  if (fills.empty()) {
    faults.emplace_back("no square at all");
  }
  return faults;
}

}  // namespace

int main(int argc, char* argv[]) {
  const QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() != 2) {
    std::cerr << "usage: icon-check HICOLOR_DIR\n";
    return 2;
  }
  int failed = 0;
  for (const int size : petlyashka::kIconSizes) {
    const QString path = QStringLiteral("%1/%2x%2/apps/%3.png")
                             .arg(args.at(1))
                             .arg(size)
                             .arg(petlyashka::kDesktopId);
    QImage image(path);
    if (!image.isNull()) {
      image = image.convertToFormat(QImage::Format_ARGB32);
    }
    for (const std::string& fault : Faults(image, size)) {
      std::cout << path.toStdString() << ": " << fault << '\n';
      ++failed;
    }
  }
  return failed == 0 ? 0 : 1;
}
