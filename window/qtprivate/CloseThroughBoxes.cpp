#include "CloseThroughBoxes.h"

#include <qpa/qwindowsysteminterface_p.h>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QWindow>

namespace petlyashka {

namespace {

// Workaround(close-past-box, Qt 6.4.2; 6.8.2 too): Qt drops a close for a window under a box.
// Every platform plugin hands a close request to Qt as the same window-system
// event, and Qt drops it for a window that a modal window blocks before any
// QCloseEvent exists. It is picked up here, at the one place all of them
// pass, and delivered as Qt would deliver it to a window that nothing blocks.
class CloseThroughBoxes final : public QWindowSystemEventHandler {
 public:
  bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* event) override {
    if (event->type == QWindowSystemInterfacePrivate::Close) {
      auto* request = static_cast<QWindowSystemInterfacePrivate::CloseEvent*>(event);
      QWindow* window = request->window;
      if (window != nullptr && Blocked(*window)) {
        QCloseEvent close;
        QCoreApplication::sendEvent(window, &close);
        request->eventAccepted = close.isAccepted();
        return true;
      }
    }
    return QWindowSystemEventHandler::sendEvent(event);
  }

 private:
  // Every box is application-modal: while one is open it blocks every other
  // window.
  static bool Blocked(const QWindow& window) {
    const QWindow* modal = QGuiApplication::modalWindow();
    return modal != nullptr && modal != &window;
  }
};

}  // namespace

void LetQtCloseRequestsThroughBoxes() {
  // Lives as long as the program: Qt keeps a pointer to it.
  static CloseThroughBoxes closes;
  QWindowSystemInterfacePrivate::installWindowSystemEventHandler(&closes);
}

}  // namespace petlyashka
