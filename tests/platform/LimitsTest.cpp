// Memory that runs out where nothing catches it, on the main thread or on
// another: the process ends with its one line and code 1, not with an abort
// and a core dump.

#include <sys/wait.h>
#include <unistd.h>
#include <QFile>
#include <QTest>
#include <array>
#include <cstdlib>
#include <new>
#include <thread>

#include "Limits.h"

namespace petlyashka::testing {

namespace {

struct Ending {
  int status = 0;
  QByteArray said;
};

// Where nothing above catches what body throws, as in the game's main():
// Qt Test would.
template <typename Body>
void Uncaught(Body& body) noexcept {
  body();
}

// Runs body in a process of its own, after the game's start-up check, and
// gives back how that process ended and what it wrote to standard error.
template <typename Body>
Ending InAProcess(Body body) {
  std::array<int, 2> pipe{};
  if (::pipe(pipe.data()) != 0) {
    return {};
  }
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipe[1], STDERR_FILENO);
    close(pipe[0]);
    close(pipe[1]);
    EnsureLimits();
    Uncaught(body);
    std::_Exit(0);
  }
  close(pipe[1]);
  Ending ending;
  QFile reader;
  if (reader.open(pipe[0], QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ending.said = reader.readAll();
  }
  waitpid(child, &ending.status, 0);
  return ending;
}

}  // namespace

class LimitsTest : public QObject {
  Q_OBJECT

 private slots:
  static void uncaughtBadAllocIsOneLine_data() {
    QTest::addColumn<bool>("onAThread");
    QTest::newRow("main thread") << false;
    QTest::newRow("another thread") << true;
  }
  static void uncaughtBadAllocIsOneLine() {
    QFETCH(bool, onAThread);
    const Ending ending = InAProcess([onAThread] {
      if (onAThread) {
        std::thread([] { throw std::bad_alloc(); }).join();
      }
      throw std::bad_alloc();
    });
    QVERIFY(WIFEXITED(ending.status));
    QCOMPARE(WEXITSTATUS(ending.status), 1);
    QCOMPARE(ending.said, QByteArray("petlyashka: the game ran out of memory\n"));
  }
};

}  // namespace petlyashka::testing

QTEST_GUILESS_MAIN(petlyashka::testing::LimitsTest)
#include "LimitsTest.moc"
