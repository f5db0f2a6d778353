#pragma once

#include <QByteArray>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace petlyashka {

class Desktop;

// Rounds the scale factor to a whole one, so that every pixel of the game's
// design is the same square of screen pixels. Call before the application
// object is made: Qt settles its scale factors as it starts. A QT_SCALE_FACTOR
// that is no scale is ignored, with a line on standard error. Returns whether
// the game may start anew at a smaller whole scale (FitWholeScale): not where
// the player named a rounding policy, nor in a start that was itself anew.
bool ChooseWholeScale();

// The largest whole scale, not above chosen, at which a window of size (in
// the design's pixels) with frame (in the screen's pixels round it) fits
// available with the frame's corner at corner; 1 when none does.
int FittingScale(int chosen, QSize size, QMargins frame, QPoint corner, QRect available);

// Once the window has its native window and its place, before it is shown:
// where it would run off its monitor's free area at the whole scale Qt took,
// with the frame the window manager will put round it, the game starts anew
// at the largest whole scale at which it fits (FittingScale), handing the
// launcher's startupId on.
void FitWholeScale(Desktop& desktop, QWidget& window, const QByteArray& startupId);

}  // namespace petlyashka
