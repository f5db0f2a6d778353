#pragma once

#include <string_view>

#include "Board.h"
#include "GameHost.h"

namespace petlyashka {

inline constexpr std::string_view kLoseMessage = "Вы проиграли. Ваш счет:";
inline constexpr std::string_view kWinMessage = "Вы выиграли. Ваш счет 100 очков";

// One step of the game: border stop, body shift, head move, eating, collision.
// Every test runs in every tick, even after the game is lost, and each reads
// the board afresh, because a message box may have run nested ticks meanwhile.
void Tick(Board& board, GameHost& host);

}  // namespace petlyashka
