// A close request from outside while a message box is open, handed to Qt as
// its Wayland platform hands it (the compositor's, or one from the title bar
// Qt draws there): it reaches the blocked window, the box closes by itself
// and the loop ends with code 0. X11's, read off the X events, is the
// e2e.boxclose scenarios' against a real window manager.

#include <qpa/qwindowsysteminterface.h>
#include <QApplication>
#include <QCloseEvent>
#include <QTest>

#include "Application.h"
#include "BoxPoller.h"
#include "Desktop.h"
#include "MessageBox.h"
#include "ShowActive.h"

namespace petlyashka::testing {

namespace {

// Closes as the game's window does: it asks the application to end.
class Window final : public QWidget {
 protected:
  void closeEvent(QCloseEvent* event) override {
    RequestEnd();
    event->ignore();
  }
};

}  // namespace

class CloseRequestTest : public QObject {
  Q_OBJECT

 private slots:
  static void initTestCase() { Desktop::LetClosesThroughBoxes(); }

  void closeRequestWhileABoxIsOpen() {
    Window window;
    QVERIFY(ShowActive(window));
    const WhenBoxOpens boxes([&](QMessageBox& /*box*/) {
      QWindowSystemInterface::handleCloseEvent(window.windowHandle());
    });
    QTimer::singleShot(0, [] { ShowMessage(QStringLiteral("Вы проиграли. Ваш счет:0")); });
    QTimer::singleShot(30000, [] { QCoreApplication::exit(99); });
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(boxes.Seen(), 1);
    QVERIFY(VisibleBoxes().isEmpty());
    QCOMPARE(boxes.Stuck(), 0);
  }
};

}  // namespace petlyashka::testing

QTEST_MAIN(petlyashka::testing::CloseRequestTest)
#include "CloseRequestTest.moc"
