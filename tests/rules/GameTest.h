#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "Board.h"
#include "NewGame.h"
#include "RecordingHost.h"
#include "ScriptedRandom.h"
#include "Steering.h"
#include "Tick.h"

namespace petlyashka {

inline std::string LoseMessage(const std::string& caption) {
  return "message " + std::string(kLoseMessage) + caption;
}
inline const std::vector<std::string> kLoseOnce = {"timer off", LoseMessage("0"), "close"};

// A window that has been activated, so the worm points left, with the board
// and the recording host the rules run against.
class GameTest : public ::testing::Test {
 protected:
  GameTest() { PointLeft(board); }

  // Start with food item i on food[i - 1]; forgets the Start's own calls.
  void Start(std::vector<Cell> food = {}) {
    ScriptedRandom random(std::move(food));
    NewGame(board, host, random, 0);
    host.calls.clear();
  }

  void Ticks(int count) {
    for (int i = 0; i < count; ++i) {
      Tick(board, host);
    }
  }

  void Press(std::initializer_list<std::uint16_t> keys) {
    for (const std::uint16_t key : keys) {
      Steer(board, key);
    }
  }

  [[nodiscard]] const Piece& Head() const { return board.Shape(kHead); }

  Board board;
  RecordingHost host{board};
};

}  // namespace petlyashka
