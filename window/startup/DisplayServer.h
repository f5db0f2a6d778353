#pragma once

#include <QByteArray>

namespace petlyashka {

// The display server the game talks to, and what the player is told when it
// can have none: one of platforms, tried in their order (QT_QPA_PLATFORM's
// form), unless the player named one in QT_QPA_PLATFORM.
//
// Lives while the application object is made: Qt picks its platform plugin
// and connects in the application's constructor. Where no display can be
// opened at all, where the platform the player chose cannot start, or where
// Qt cannot start for want of resources, the player gets one line on
// standard error and the process ends with code 1, in place of Qt's abort
// with a core dump. Once it ends, QT_QPA_PLATFORM is as the player left it,
// and what Qt said meanwhile goes on to standard error, unless it was about
// a display server that the game tried and did without.
class DisplayServerStart {
 public:
  explicit DisplayServerStart(const QByteArray& platforms);
  DisplayServerStart(const DisplayServerStart&) = delete;
  DisplayServerStart& operator=(const DisplayServerStart&) = delete;
  DisplayServerStart(DisplayServerStart&&) = delete;
  DisplayServerStart& operator=(DisplayServerStart&&) = delete;
  ~DisplayServerStart();
};

}  // namespace petlyashka
