// Prints the pointer the X server shows now, for the end-to-end tests:
//   cursor-probe
// prints "WIDTH HEIGHT XHOT YHOT" on one line, then one line per row of the
// image: "#" black, "o" white, "." clear, "?" anything else. Exit code 1 when
// there is no X server or it cannot tell.

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <iostream>
#include <memory>
#include <span>

namespace {

char Classify(unsigned long pixel) {
  const unsigned long alpha = (pixel >> 24U) & 0xffU;
  const unsigned long rgb = pixel & 0xffffffU;
  if (alpha == 0) {
    return '.';
  }
  if (alpha != 0xffU) {
    return '?';
  }
  if (rgb == 0) {
    return '#';
  }
  return rgb == 0xffffffU ? 'o' : '?';
}

}  // namespace

int main() {
  const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
  if (!display) {
    std::cerr << "cursor-probe: no X server\n";
    return 1;
  }
  const std::unique_ptr<XFixesCursorImage, int (*)(void*)> image(
      XFixesGetCursorImage(display.get()), XFree);
  if (!image) {
    std::cerr << "cursor-probe: the server tells no pointer image\n";
    return 1;
  }
  std::cout << image->width << ' ' << image->height << ' ' << image->xhot << ' ' << image->yhot
            << '\n';
  const std::span pixels(image->pixels, static_cast<std::size_t>(image->width) * image->height);
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      std::cout << Classify(pixels[static_cast<std::size_t>(y) * image->width + x]);
    }
    std::cout << '\n';
  }
  return 0;
}
