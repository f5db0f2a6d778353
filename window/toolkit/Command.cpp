#include "Command.h"

#include <QAction>
#include <QGuiApplication>
#include <utility>

namespace petlyashka {

void BindCommand(QAction* item, QObject* context, std::function<void()> command) {
  QObject::connect(item, &QAction::triggered, context, [command = std::move(command)] {
    // Every box is modal, and only boxes are.
    if (QGuiApplication::modalWindow() == nullptr) {
      command();
    }
  });
}

}  // namespace petlyashka
