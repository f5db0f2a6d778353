#include "Unit1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <array>
#include <chrono>
#include <utility>

#include "Accessibility.h"
#include "Application.h"
#include "BoardView.h"
#include "Command.h"
#include "Handler.h"
#include "MenuBar.h"
#include "MessageBox.h"
#include "NewGame.h"
#include "Steering.h"
#include "Tick.h"
#include "Timer.h"

namespace petlyashka {

namespace {

constexpr int kClientWidth = 632;
constexpr int kClientHeight = 426;

// Tick intervals in milliseconds of the speed levels 1..5.
constexpr std::array kLevelIntervals{1000, 500, 250, 100, 10};

// The rules speak virtual-key codes. Qt's own values for "%", "&", "'" and "("
// are 37..40 as well, so only the arrows are translated; every other key
// reaches the rules as a code they do not know.
std::uint16_t VirtualKey(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Left:
      return kKeyLeft;
    case Qt::Key_Up:
      return kKeyUp;
    case Qt::Key_Right:
      return kKeyRight;
    case Qt::Key_Down:
      return kKeyDown;
    default:
      return 0;
  }
}

// Alt with the score's first digit selects the score item. Qt gives a menu
// item an access key only where its text marks one, hence the "&".
QString ScoreItemText(const std::string& score) {
  return QLatin1Char('&') + QString::fromStdString(score);
}

}  // namespace

TForm1::TForm1()
    : Timer1(new Timer(this)),
      MainMenu1(NewMenuBar(this)),
      N1(MainMenu1->addAction(QStringLiteral("Старт"))),
      N3(MainMenu1->addAction(QStringLiteral("Очки"))),
      N01(MainMenu1->addAction(ScoreItemText(board_.score))),
      N2(MainMenu1->addMenu(QStringLiteral("Уровень сложности"))),
      N11(AddLevel(1, &TForm1::N11Click)),
      N21(AddLevel(2, &TForm1::N21Click)),
      N31(AddLevel(3, &TForm1::N31Click)),
      N41(AddLevel(4, &TForm1::N41Click)),
      N51(AddLevel(5, &TForm1::N51Click)),
      N4(MainMenu1->addAction(QStringLiteral("Выход"))),
      ClientArea(new BoardView(board_, this)) {
  Timer1->SetOnTimer([this] { Timer1Timer(Timer1); });
  BindCommand(N1, this, [this] { N1Click(N1); });
  BindCommand(N4, this, [this] { N4Click(N4); });

  setWindowTitle(QStringLiteral("Петляшка"));
  // One ordinary top-level window, which the task bar and Alt+Tab list, with a
  // title bar and no button but close; the frame itself is the desktop's to
  // ask for (Desktop::AskForFixedFrame).
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setMenuBar(MainMenu1);
  ClientArea->setFixedSize(kClientWidth, kClientHeight);
  setCentralWidget(ClientArea);
  // A fixed central widget only sets a minimum; the layout pins the window.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  // Sized before its native window is made: one resized after that Qt places
  // anew by its inside, the frame's corner a border and a title bar above and
  // left of where it was put.
  adjustSize();

  // The window itself holds the keyboard focus, so that every key reaches
  // FormKeyDown and the menu bar has somewhere to hand the focus back to.
  setFocusPolicy(Qt::StrongFocus);
  setFocus();

  DescribeForScreenReaders(*this, kLevelIntervals);
}

QAction* TForm1::AddLevel(int level, void (TForm1::*click)(QObject*)) {
  QAction* item = N2->addAction(QString::number(level));
  BindCommand(item, this, [this, item, click] { (this->*click)(item); });
  return item;
}

// Every handler runs through here: errors are reported at its edge, and the
// screen catches up with the board once it is done.
template <typename Body>
void TForm1::Handle(Body&& body) {
  RunHandler(std::forward<Body>(body));
  FollowBoard();
}

void TForm1::FormActivate(QObject* /*Sender*/) {
  Handle([this] { PointLeft(board_); });
}

void TForm1::FormKeyDown(QObject* /*Sender*/, std::uint16_t& Key, Qt::KeyboardModifiers /*Shift*/) {
  Handle([this, &Key] { Steer(board_, Key); });
}

void TForm1::Timer1Timer(QObject* /*Sender*/) {
  Handle([this] { Tick(board_, *this); });
}

void TForm1::N1Click(QObject* /*Sender*/) {
  Handle([this] {
    NewGame(board_, *this, random_, MillisecondsSinceMidnightUtc(std::chrono::system_clock::now()));
  });
}

void TForm1::N4Click(QObject* /*Sender*/) {
  Handle([this] { close(); });
}

void TForm1::LevelClick(int level) {
  Handle([this, level] {
    Timer1->SetInterval(kLevelIntervals.at(static_cast<std::size_t>(level - 1)));
  });
}

QString TForm1::ScoreCaption() const {
  return QString::fromStdString(board_.score);
}

void TForm1::FollowBoard() {
  const QString text = ScoreItemText(board_.score);
  if (N01->text() != text) {
    N01->setText(text);
    AnnounceScore(*this);
  }
  ClientArea->Follow();
}

bool TForm1::event(QEvent* event) {
  // Qt activates the window again after every message box and every switch
  // back; the game wants only the first.
  if (event->type() == QEvent::WindowActivate && !activated_) {
    activated_ = true;
    FormActivate(this);
  }
  return QMainWindow::event(event);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  std::uint16_t key = VirtualKey(event->key());
  FormKeyDown(this, key, event->modifiers());
  if (event->key() == Qt::Key_F10) {
    OpenMenuBar();
  }
}

// Workaround(synthetic-alt, Qt 6.4.2; 6.8.2 too): QMenuBar has no call that hands it the keyboard.
// F10 does what a lone tap of Alt does: the menu bar takes the keyboard, with
// its first item highlighted. QMenuBar offers no call for that; it watches the
// window for the tap, so the tap is played to the window.
void TForm1::OpenMenuBar() {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
  QCoreApplication::sendEvent(this, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
  QCoreApplication::sendEvent(this, &release);
}

void TForm1::closeEvent(QCloseEvent* event) {
  // Closing asks the application to end; the window stays up until the event
  // loop has ended, and the running handler goes on to its end meanwhile.
  RequestEnd();
  event->ignore();
}

void TForm1::SwitchTimerOn() {
  Timer1->SetEnabled(true);
}

void TForm1::SwitchTimerOff() {
  Timer1->SetEnabled(false);
}

void TForm1::ShowMessage(const std::string& text) {
  // The box's own event loop paints, so the board must be current before it.
  FollowBoard();
  petlyashka::ShowMessage(QString::fromStdString(text));
}

void TForm1::CloseMainWindow() {
  close();
}

}  // namespace petlyashka
