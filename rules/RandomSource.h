#pragma once

#include <chrono>
#include <cstdint>
#include <random>

namespace petlyashka {

class RandomSource {
 public:
  virtual ~RandomSource() = default;

  virtual void Reseed(std::uint32_t seed) = 0;
  // Uniform over 0..bound-1; bound must be positive.
  virtual std::int32_t Draw(std::int32_t bound) = 0;

 protected:
  RandomSource() = default;
  RandomSource(const RandomSource&) = default;
  RandomSource& operator=(const RandomSource&) = default;
  RandomSource(RandomSource&&) = default;
  RandomSource& operator=(RandomSource&&) = default;
};

class MersenneRandom final : public RandomSource {
 public:
  void Reseed(std::uint32_t seed) override { engine_.seed(seed); }
  std::int32_t Draw(std::int32_t bound) override {
    return std::uniform_int_distribution<std::int32_t>(0, bound - 1)(engine_);
  }

 private:
  std::mt19937 engine_;
};

// Each Start reseeds from this: two Starts in the same millisecond of the day
// lay out the same food.
std::uint32_t MillisecondsSinceMidnightUtc(std::chrono::system_clock::time_point now);

}  // namespace petlyashka
