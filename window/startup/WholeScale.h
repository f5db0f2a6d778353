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

// Qt's ratio of a window (its factor times the platform's ratio), counted in
// the output's own pixels: the platform's ratio is the output's buffer scale
// on Wayland, the whole one above a fractional output scale (2 at 125 %)
// unless Qt draws at the fraction itself, and the compositor shrinks the
// buffer by output over it. On X11 all three are the same count.
double RatioOnOutput(double qtRatio, double platformRatio, double output);

// The factor (QT_SCALE_FACTOR) under which the game shows at scale pixels of
// the output per pixel of the design, where it shows at ratio under given
// (1 where the player gave none).
double FactorFor(int scale, double ratio, double given);

// length, in the design's pixels, or the nearest above it that comes to a
// whole number of the display server's own units at factor, Qt's factor over
// the platform's (1 on X11; the game's scale over the output's buffer scale
// on Wayland, or over its fractional scale where Qt takes that): 445 at a
// factor of 1/2 is 446, 632 at one of 0.8 (100 % on an output at 125 %) 635.
// No more than 12 pixels above; length itself where none comes whole so near.
int WholeInUnits(int length, double factor);

// Once the window has its native window and its place, before it is shown:
// where it would run off its monitor's free area at the whole scale Qt took,
// with the frame the window manager will put round it, the game starts anew
// at the largest whole scale at which it fits (FittingScale), handing the
// launcher's startupId on. Where the compositor places the window (Wayland),
// its size alone decides, in the output's own pixels.
void FitWholeScale(Desktop& desktop, QWidget& window, const QByteArray& startupId);

// Whatever the scale, before the window is shown: its size made whole in the
// display server's units (WholeInUnits), the menu bar's height with it, so
// that the field lies on whole units too.
void KeepWholeInUnits(QWidget& window);

}  // namespace petlyashka
