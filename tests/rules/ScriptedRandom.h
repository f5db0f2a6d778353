#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "RandomSource.h"

namespace petlyashka {

struct Cell {
  std::int32_t Left;
  std::int32_t Top;
};

// Lays food item i on cells[i - 1], by handing out each cell's column and row
// in turn; items beyond the script go to the far corner of the food field,
// well away from the head's start. Keeps the seeds and bounds it was given.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<Cell> cells = {}) : cells_(std::move(cells)) {}

  void Reseed(std::uint32_t seed) override {
    seeds.push_back(seed);
    draws_ = 0;
  }
  std::int32_t Draw(std::int32_t bound) override {
    bounds.push_back(bound);
    const std::size_t item = draws_ / 2;
    const bool left = draws_ % 2 == 0;
    ++draws_;
    if (item >= cells_.size()) {
      return bound - 1;
    }
    return (left ? cells_[item].Left : cells_[item].Top) / 10;
  }

  std::vector<std::uint32_t> seeds;
  std::vector<std::int32_t> bounds;

 private:
  std::vector<Cell> cells_;
  std::size_t draws_ = 0;
};

}  // namespace petlyashka
