/*
 * Opens real message boxes and checks how they look, how they are dismissed, what they do to the
 * active window and how error texts end. Showing a box blocks in a nested loop, so the probe is
 * set up first and its step reads or dismisses the box from inside that loop. What the step saw is
 * kept in locals and compared after the call returns. The title rules are tested on plain strings,
 * with no box.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <stdexcept>

#include "Application.h"
#include "BoxPoller.h"
#include "Handler.h"
#include "MessageBox.h"

using petlyashka::ApplicationTitle;
using petlyashka::ShowError;
using petlyashka::ShowMessage;
using petlyashka::testing::ClickOk;
using petlyashka::testing::WhileBoxOnTop;

namespace {

// A stand-in for the main window, placed where the game's window stands, and
// counting the keys that reach it.
class Window final : public QWidget {
 public:
  Window() {
    // The centre lies near 292, 216 (192 + 100, 166 + 50), away from the middle of a usual screen,
    // so a box centred over this window can be told from one centred on the screen.
    setGeometry(192, 166, 200, 100);
    show();
    activateWindow();
  }

  int keys = 0;

 protected:
  void keyPressEvent(QKeyEvent* /*event*/) override { ++keys; }
};

// What a box looked like while it was open.
struct Seen {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// `show` returns only once the box is closed, so the probe has to exist before the call.
Seen ShowAndRead(void (*show)(const QString&), const QString& text) {
  Seen seen;
  const WhileBoxOnTop probe([&seen](QMessageBox& box) {
    seen = {box.windowTitle(), box.text(), box.icon()};
    ClickOk(box);
  });
  show(text);
  return seen;
}

}  // namespace

class MessageBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void titleOfTheStartFile_data();
  void titleOfTheStartFile();
  void titleOfThisProgram();
  void messageBoxHasTheTitleTheTextAndOneOk();
  void boxIsDismissed_data();
  void boxIsDismissed();
  void boxTakesInputFromTheOtherWindows();
  void activeWindowIsActiveAgainAfterTheBox();
  void errorBoxAddsAFullStop_data();
  void errorBoxAddsAFullStop();
  void errorThatEscapesAHandlerIsShown_data();
  void errorThatEscapesAHandlerIsShown();
};

void MessageBoxTest::titleOfTheStartFile_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("title");
  // The cut is at the first full stop, not the last: GAME.V2.EXE becomes GAME, then Game, where a
  // cut at the last would leave Game.v2.
  QTest::newRow("upper case with two extensions") << "GAME.V2.EXE"
                                                  << "Game";
  QTest::newRow("first letter stays small") << "petlyashka"
                                            << "petlyashka";
  QTest::newRow("only the first stays capital") << "PetLyashka"
                                                << "Petlyashka";
  QTest::newRow("folder left out") << "/usr/games/PETLYASHKA"
                                   << "Petlyashka";
  // The folder has to go before the cut: this path itself starts with a full stop, so cutting
  // first would leave nothing.
  QTest::newRow("full stops in the folder do not cut") << "./build.w1/Game.sh"
                                                       << "Game";
  QTest::newRow("Cyrillic") << "ПЕТЛЯШКА.EXE"
                            << "Петляшка";
  QTest::newRow("one letter") << "G"
                              << "G";
  QTest::newRow("starts with a full stop") << ".hidden"
                                           << "";
  QTest::newRow("no name") << ""
                           << "";
}

void MessageBoxTest::titleOfTheStartFile() {
  QFETCH(const QString, file);
  QFETCH(const QString, title);
  QCOMPARE(ApplicationTitle(file), title);
}

void MessageBoxTest::titleOfThisProgram() {
  // Tied to the name of the test's executable: renaming that breaks this comparison.
  QCOMPARE(ApplicationTitle(), QStringLiteral("platform_message_box_tests"));
}

void MessageBoxTest::messageBoxHasTheTitleTheTextAndOneOk() {
  const Window window;
  Seen seen;
  QStringList buttons;
  // These start at values other than the expected ones, so a probe that never ran cannot pass.
  bool okIsDefaultAndEscape = false;
  Qt::TextFormat format = Qt::AutoText;
  Qt::WindowModality modality = Qt::NonModal;
  QPoint offCentre;
  const WhileBoxOnTop probe([&](QMessageBox& box) {
    seen = {box.windowTitle(), box.text(), box.icon()};
    const QList<QAbstractButton*> all = box.buttons();
    for (const QAbstractButton* button : all) {
      buttons.append(button->text());
    }
    okIsDefaultAndEscape = all.size() == 1 && box.defaultButton() == all.constFirst() &&
                           box.escapeButton() == all.constFirst();
    format = box.textFormat();
    modality = box.windowModality();
    // Each centre is rounded to whole pixels, so the check below allows an offset of 2 in all,
    // such as 1 across and 1 down.
    offCentre = box.frameGeometry().center() - box.screen()->availableGeometry().center();
    ClickOk(box);
  });
  // text() gives back the tags whether or not Qt renders them as rich text, so it takes the format
  // check to show that they appear literally.
  ShowMessage(QStringLiteral("Вы проиграли. Ваш счет:<b>12</b>"));
  QCOMPARE(probe.Stuck(), 0);
  QCOMPARE(seen.title, ApplicationTitle());
  QCOMPARE(seen.text, QStringLiteral("Вы проиграли. Ваш счет:<b>12</b>"));
  QCOMPARE(format, Qt::PlainText);
  QCOMPARE(seen.icon, QMessageBox::NoIcon);
  QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
  QVERIFY(okIsDefaultAndEscape);
  QCOMPARE(modality, Qt::ApplicationModal);
  // In the middle of the screen, not over the window that was active.
  QVERIFY2(offCentre.manhattanLength() <= 2,
           qPrintable(QStringLiteral("off by %1, %2").arg(offCentre.x()).arg(offCentre.y())));
}

void MessageBoxTest::boxIsDismissed_data() {
  QTest::addColumn<int>("key");  // 0: the box's close button
  QTest::newRow("Enter") << int{Qt::Key_Return};
  QTest::newRow("keypad Enter") << int{Qt::Key_Enter};
  QTest::newRow("Esc") << int{Qt::Key_Escape};
  QTest::newRow("close button") << 0;
}

void MessageBoxTest::boxIsDismissed() {
  QFETCH(const int, key);
  const Window window;
  const WhileBoxOnTop probe([key](QMessageBox& box) {
    if (key == 0) {
      box.close();
    } else {
      // Through the window system, as the keyboard delivers it.
      QTest::keyClick(box.windowHandle(), static_cast<Qt::Key>(key));
    }
  });
  ShowMessage(QStringLiteral("Вы выиграли. Ваш счет 100 очков"));
  // A box the guard had to take down would also leave no box visible; this count tells that from a
  // real dismissal.
  QCOMPARE(probe.Stuck(), 0);
  QVERIFY(petlyashka::testing::VisibleBoxes().isEmpty());
}

void MessageBoxTest::boxTakesInputFromTheOtherWindows() {
  Window window;
  // One key before the box opens proves that keys do reach the window; without it, the 0 below
  // could mean that they never do.
  QTest::keyClick(window.windowHandle(), Qt::Key_Left);
  QCOMPARE(window.keys, 1);
  int keysWhileOpen = -1;
  const WhileBoxOnTop probe([&](QMessageBox& box) {
    QTest::keyClick(window.windowHandle(), Qt::Key_Left);
    // Takes off the key counted before: 1 - 1 = 0 if the box blocks the second key, 2 - 1 = 1 if
    // it gets through. The initial -1 means no box was seen.
    keysWhileOpen = window.keys - 1;
    ClickOk(box);
  });
  ShowMessage(QStringLiteral("Вы выиграли. Ваш счет 100 очков"));
  QCOMPARE(keysWhileOpen, 0);
}

void MessageBoxTest::activeWindowIsActiveAgainAfterTheBox() {
  const Window window;
  QTRY_COMPARE(QApplication::activeWindow(), &window);
  QWidget* activeWhileOpen = nullptr;
  const WhileBoxOnTop probe([&](QMessageBox& box) {
    // The step is called again while the box stays on top, so it waits here for the activation; a
    // click at first sight could close the box before it became active.
    if (QApplication::activeWindow() == &box) {
      activeWhileOpen = &box;
      ClickOk(box);
    }
  });
  ShowMessage(QStringLiteral("Вы выиграли. Ваш счет 100 очков"));
  QVERIFY(activeWhileOpen != nullptr);
  QTRY_COMPARE(QApplication::activeWindow(), &window);
}

// The rows pin a comparison of the last character with the full stop, code 46: a slash (47) or
// question mark (63) is above it and gets a stop, a hyphen (45) or space (32) does not. Empty text
// stays empty.
void MessageBoxTest::errorBoxAddsAFullStop_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("shown");
  QTest::newRow("letter") << "Not enough timers available"
                          << "Not enough timers available.";
  QTest::newRow("Cyrillic letter") << "Ошибка"
                                   << "Ошибка.";
  QTest::newRow("digit") << "Error 5"
                         << "Error 5.";
  QTest::newRow("question mark, above the stop") << "Why?"
                                                 << "Why?.";
  QTest::newRow("slash, just above the stop") << "a/"
                                              << "a/.";
  QTest::newRow("full stop itself") << "Done."
                                    << "Done.";
  QTest::newRow("hyphen, just below the stop") << "a-"
                                               << "a-";
  QTest::newRow("exclamation mark, below the stop") << "Stop!"
                                                    << "Stop!";
  QTest::newRow("space") << "a "
                         << "a ";
  QTest::newRow("empty") << ""
                         << "";
}

void MessageBoxTest::errorBoxAddsAFullStop() {
  QFETCH(const QString, text);
  QFETCH(const QString, shown);
  const Seen seen = ShowAndRead(ShowError, text);
  QCOMPARE(seen.text, shown);
  QCOMPARE(seen.icon, QMessageBox::Critical);
  QCOMPARE(seen.title, ApplicationTitle());
}

// Not derived from std::exception, so it carries no text of its own.
struct Thrown {};

void MessageBoxTest::errorThatEscapesAHandlerIsShown_data() {
  QTest::addColumn<bool>("standard");
  QTest::addColumn<QString>("shown");
  QTest::newRow("std::exception") << true << "Not enough timers available.";
  QTest::newRow("anything else") << false << "Unknown error.";
}

void MessageBoxTest::errorThatEscapesAHandlerIsShown() {
  QFETCH(const bool, standard);
  QFETCH(const QString, shown);
  const Window window;
  Seen seen;
  const WhileBoxOnTop probe([&seen](QMessageBox& box) {
    seen = {box.windowTitle(), box.text(), box.icon()};
    ClickOk(box);
  });
  // RunHandler has to catch both kinds and return only after the box is closed: an exception that
  // got past it would fail the test before the comparisons.
  petlyashka::RunHandler([standard] {
    if (standard) {
      throw std::runtime_error("Not enough timers available");
    }
    throw Thrown{};
  });
  QCOMPARE(probe.Stuck(), 0);
  QCOMPARE(seen.text, shown);
  QCOMPARE(seen.icon, QMessageBox::Critical);
  QCOMPARE(seen.title, ApplicationTitle());
}

QTEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
