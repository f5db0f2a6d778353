#pragma once

#include <span>

namespace petlyashka {

class TForm1;

// What a screen reader gets beyond the captions: names for the menu bar, the
// drop-down and the field, a description of the field, and for each speed
// level its tick interval. The captions themselves stay as they are.
void DescribeForScreenReaders(TForm1& form, std::span<const int, 5> levelIntervals);

// Tells a screen reader that the score item's name now reads its new caption,
// so that one following the menu bar hears the score. Call it only when the
// caption has changed; without a screen reader it returns at once.
void AnnounceScore(TForm1& form);

}  // namespace petlyashka
