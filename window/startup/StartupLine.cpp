#include "StartupLine.h"

#include <sys/uio.h>
#include <unistd.h>
#include <array>
#include <cstdio>

namespace petlyashka {

void WriteStartupLine(QByteArrayView text) {
  static constexpr char kPrefix[] = "petlyashka: ";
  static constexpr char kEnd[] = "\n";
  // writev() takes the parts as writable, and reads them only.
  std::array<iovec, 3> parts{{
      {const_cast<char*>(kPrefix), sizeof kPrefix - 1},
      {const_cast<char*>(text.data()), static_cast<size_t>(text.size())},
      {const_cast<char*>(kEnd), sizeof kEnd - 1},
  }};
  // Whatever the process wrote before comes first.
  std::fflush(stderr);
  (void)writev(STDERR_FILENO, parts.data(), static_cast<int>(parts.size()));
}

}  // namespace petlyashka
