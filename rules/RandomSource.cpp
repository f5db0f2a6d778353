/*
 * Turns a clock reading into a seed of 0 to 86399999; floor, unlike a cast, suits times before
 * 1970 too.
 */
#include "RandomSource.h"

namespace petlyashka {

std::uint32_t MillisecondsSinceMidnightUtc(std::chrono::system_clock::time_point now) {
  using std::chrono::milliseconds;
  const auto sinceEpoch = std::chrono::floor<milliseconds>(now);
  const auto midnight = std::chrono::floor<std::chrono::days>(sinceEpoch);
  return static_cast<std::uint32_t>((sinceEpoch - midnight).count());
}

}  // namespace petlyashka
