// A stand-in for a desktop's global menu, on the session bus it is started on:
// it owns com.canonical.AppMenu.Registrar, as Plasma's global menu does, and
// Qt hands the menu bar of every window to such a service. Prints "ready" once
// it owns the name, then "RegisterWindow <window id>" for each window that
// hands its menu over. Ends when the bus goes away.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>
#include <QTimer>
#include <iostream>

namespace {

class Registrar final : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "com.canonical.AppMenu.Registrar")

 public slots:
  void RegisterWindow(uint windowId, const QDBusObjectPath& /*menuObjectPath*/) {
    std::cout << "RegisterWindow " << windowId << std::endl;
  }
  void UnregisterWindow(uint /*windowId*/) {}
};

}  // namespace

int main(int argc, char* argv[]) {
  const QCoreApplication app(argc, argv);
  QDBusConnection bus = QDBusConnection::sessionBus();
  Registrar registrar;
  if (!bus.registerObject(QStringLiteral("/com/canonical/AppMenu/Registrar"), &registrar,
                          QDBusConnection::ExportAllSlots) ||
      !bus.registerService(QStringLiteral("com.canonical.AppMenu.Registrar"))) {
    std::cerr << "registrar: cannot own the name on the session bus\n";
    return 1;
  }
  std::cout << "ready" << std::endl;
  QTimer busWatch;
  QObject::connect(&busWatch, &QTimer::timeout, [&bus] {
    if (!bus.isConnected()) {
      QCoreApplication::quit();
    }
  });
  busWatch.start(100);
  return QCoreApplication::exec();
}

#include "AppMenuRegistrar.moc"
