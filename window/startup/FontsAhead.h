#pragma once

#include <thread>

namespace petlyashka {

// The font configuration, loaded on a thread of its own while Qt starts.
// Reading it takes nearly a third of the time from a made application to the window
// on the screen, and Qt would read it only at the window's first layout; Qt's
// start is mostly loading libraries and asking the display server, and leaves
// a second core idle. Make it after KeepStartupId, and call Ready() before
// the game's next change to the environment, once the application object is
// made.
class FontsAhead {
 public:
  FontsAhead();
  FontsAhead(const FontsAhead&) = delete;
  FontsAhead& operator=(const FontsAhead&) = delete;
  FontsAhead(FontsAhead&&) = delete;
  FontsAhead& operator=(FontsAhead&&) = delete;
  ~FontsAhead();

  // Waits until the configuration is loaded.
  void Ready();

 private:
  std::thread loading_;
};

}  // namespace petlyashka
