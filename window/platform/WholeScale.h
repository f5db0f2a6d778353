#pragma once

namespace petlyashka {

// Rounds the scale factor to a whole one, so that every pixel of the game's
// design is the same square of screen pixels. Call before the application
// object is made: Qt settles its scale factors as it starts.
void ChooseWholeScale();

}  // namespace petlyashka
