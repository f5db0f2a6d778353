#pragma once

#include <thread>

namespace petlyashka {

// The font configuration, loaded on a thread of its own while Qt starts.
// Reading it takes nearly a third of the time from a made application to the window
// on the screen, and Qt would read it only at the window's first layout; Qt's
// start is mostly loading libraries and asking the display server, and leaves
// a second core idle. Lives while the application object is made; its end
// waits until the configuration is loaded. The thread reads the environment,
// so nothing else may change it while this lives but Qt, which takes out
// only the start-up id (KeepStartupId).
class FontsAhead {
 public:
  FontsAhead();
  FontsAhead(const FontsAhead&) = delete;
  FontsAhead& operator=(const FontsAhead&) = delete;
  FontsAhead(FontsAhead&&) = delete;
  FontsAhead& operator=(FontsAhead&&) = delete;
  ~FontsAhead();

 private:
  std::thread loading_;
};

}  // namespace petlyashka
