#include "Startup.h"

#include "DisplayServer.h"
#include "FontsAhead.h"
#include "Limits.h"
#include "StartupId.h"
#include "WholeScale.h"

namespace petlyashka {

Startup::Startup(int argc, char** argv, const QByteArray& platforms) : arguments_(argc, argv) {
  // First, before Qt or any thread takes files or address space.
  EnsureLimits();
  // Qt settles its scale factors as the application object is made.
  // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer): after the limits, as written
  mayStartAnew_ = ChooseWholeScale();
  {
    // Sets QT_QPA_PLATFORM, and while it lives catches what Qt says as it
    // picks its platform.
    const DisplayServerStart displayServer(platforms);
    // After the last change to the environment but Qt's own, and before the
    // font thread starts: it moves the id where Qt's taking it out moves no
    // other variable under that thread.
    startupId_ = KeepStartupId();
    const FontsAhead fonts;
    application_.emplace(arguments_.count, arguments_.values.data());
    // The font thread ends here, before the display server's end changes the
    // environment back.
  }
}

void Startup::FitWholeScale(Desktop& desktop, QWidget& window) {
  KeepWholeInUnits(window);
  if (mayStartAnew_) {
    petlyashka::FitWholeScale(desktop, window, startupId_);
  }
}

}  // namespace petlyashka
