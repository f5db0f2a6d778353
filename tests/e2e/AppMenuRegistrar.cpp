// A stand-in for a desktop's global menu, on the session bus it is started on:
// it owns com.canonical.AppMenu.Registrar, as Plasma's global menu does, and
// Qt hands the menu bar of every window to such a service. Prints "ready" once
// it owns the name, then "connected <pid>" for each process that comes onto
// the bus, so that a scenario sees the game has reached it, and
// "RegisterWindow <window id>" for each window that hands its menu over. Ends
// when the bus goes away.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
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

// Not on the registrar, whose slots are all its service's methods.
class Arrivals final : public QObject {
  Q_OBJECT

 public slots:
  // The bus announces every new connection by its unique name, which comes
  // with no old owner.
  void NameOwnerChanged(const QString& name, const QString& oldOwner, const QString& newOwner) {
    if (name.startsWith(u':') && oldOwner.isEmpty() && newOwner == name) {
      const QDBusReply<uint> pid = QDBusConnection::sessionBus().interface()->servicePid(name);
      if (pid.isValid()) {
        std::cout << "connected " << pid.value() << std::endl;
      }
    }
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  const QCoreApplication app(argc, argv);
  QDBusConnection bus = QDBusConnection::sessionBus();
  Registrar registrar;
  Arrivals arrivals;
  if (!bus.registerObject(QStringLiteral("/com/canonical/AppMenu/Registrar"), &registrar,
                          QDBusConnection::ExportAllSlots) ||
      !bus.registerService(QStringLiteral("com.canonical.AppMenu.Registrar"))) {
    std::cerr << "registrar: cannot own the name on the session bus\n";
    return 1;
  }
  if (!bus.connect(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                   QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameOwnerChanged"),
                   &arrivals, SLOT(NameOwnerChanged(QString, QString, QString)))) {
    std::cerr << "registrar: cannot watch the connections to the bus\n";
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
