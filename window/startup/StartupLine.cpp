#include "StartupLine.h"

#include <cstdio>
#include <string_view>

namespace petlyashka {

void WriteStartupLine(QByteArrayView text) {
  constexpr std::string_view kPrefix = "petlyashka: ";
  // No other thread's output comes between the parts.
  flockfile(stderr);
  std::fwrite(kPrefix.data(), 1, kPrefix.size(), stderr);
  std::fwrite(text.data(), 1, static_cast<size_t>(text.size()), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
  funlockfile(stderr);
}

}  // namespace petlyashka
