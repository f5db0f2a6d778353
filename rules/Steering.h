#pragma once

#include <cstdint>

#include "Board.h"

namespace petlyashka {

// The arrow keys as the window reports them, by their virtual-key codes.
inline constexpr std::uint16_t kKeyLeft = 37;
inline constexpr std::uint16_t kKeyUp = 38;
inline constexpr std::uint16_t kKeyRight = 39;
inline constexpr std::uint16_t kKeyDown = 40;

// An arrow key sets its direction unless Direction holds the opposite one. The
// guard looks at the last request, not at the last move, so two quick presses
// between ticks can still turn the worm back on itself.
void Steer(Board& board, std::uint16_t key);

// The worm sets off to the left; the window calls this once, on its first
// activation.
void PointLeft(Board& board);

}  // namespace petlyashka
