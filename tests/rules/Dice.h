#pragma once

#include <cstdint>
#include <random>

namespace petlyashka {

// The seeded chance behind a played game. Plain modulo keeps a seed's game the
// same with every standard library, which the <random> distributions do not.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}
  std::uint32_t Roll(std::uint32_t n) { return engine_() % n; }
  bool OneIn(std::uint32_t n) { return Roll(n) == 0; }

 private:
  std::mt19937 engine_;
};

}  // namespace petlyashka
