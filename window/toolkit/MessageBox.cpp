#include "MessageBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <memory>
#include <optional>

#include "Activation.h"
#include "Application.h"
#include "BoxInFront.h"
#include "ScreenPixels.h"
#include "WindowFrame.h"

namespace petlyashka {

namespace {

// The margins between a window's inside and its frame, as Qt knows them now:
// QWidget::frameGeometry() catches up with a new frame only after the
// window's next move.
QMargins FrameMargins(QWidget& window) {
  return window.windowHandle()->frameMargins();
}

// The box belongs to the window that was active, which the window manager
// keeps it above and the task bar lists it under; but Qt would centre it over
// that window, and the game's boxes sit in the middle of the screen, frame and
// all. The size is final only once QMessageBox has laid the box out in its own
// showEvent, and the box is not yet on screen then, so the window manager has
// not framed it. Nothing waits for the window manager to say which frame it
// will put round the box, while the worm goes on moving under it: the box is
// placed in the frame it put round the box's owner, which every window manager
// of the test set gives a dialog too, and should the frame it tells once it
// frames the box differ, the box moves to match.
class CentredBox final : public QMessageBox {
 public:
  explicit CentredBox(QWidget* owner) : QMessageBox(owner) {}

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    AskForFixedFrame(*this);
    // The window manager tells frames in the screen's pixels, so the box is
    // measured in them: at a scale they are not Qt's.
    QWidget* owner = parentWidget();
    const QMargins estimate =
        (owner != nullptr ? FrameMargins(*owner) : FrameMargins(*this)) * devicePixelRatioF();
    Centre(ToldFrame(*windowHandle()).value_or(estimate));
    frameWatch_ = WatchFrame(*windowHandle(), [this](QMargins frame) {
      // The window manager tells the same frame again whenever it maps the
      // box anew; the box has been where it belongs since the first time.
      if (frame != centredIn_) {
        Centre(frame);
      }
    });
  }

  // The box can change its size after it was centred: on a loaded machine
  // at scale 2 it was seen to settle a quarter of its size off the middle,
  // centred as a box half as large. Each new size is centred anew.
  void resizeEvent(QResizeEvent* event) override {
    QMessageBox::resizeEvent(event);
    if (centredIn_) {
      Centre(*centredIn_);
    }
  }

 private:
  // frame in the screen's pixels.
  void Centre(const QMargins& frame) {
    centredIn_ = frame;
    QRect outer = InScreenPixels(*this, geometry()).marginsAdded(frame);
    outer.moveCenter(InScreenPixels(*this, screen()->geometry()).center());
    setGeometry({FromScreenPixels(*this, outer.marginsRemoved(frame).topLeft()), size()});
  }

  // The frame the box was last centred in, once it has been.
  std::optional<QMargins> centredIn_;
  std::unique_ptr<QObject> frameWatch_;
};

void Show(QMessageBox::Icon icon, const QString& text) {
  if (Ending()) {
    return;
  }
  const QPointer<QWidget> wasActive = QApplication::activeWindow();
  CentredBox box(wasActive);
  // Every box blocks every other window; its owner only tells the window
  // manager where it belongs.
  box.setWindowModality(Qt::ApplicationModal);
  box.setWindowTitle(ApplicationTitle());
  box.setIcon(icon);
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  // QMessageBox sizes itself anew whenever its layout changes, and makes its
  // layout anew with each new icon, leaving room for the caption as it
  // reckons; where Qt draws the title bar itself that is too little, and only
  // a layout that is as wide keeps it.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()); grid != nullptr) {
    grid->addItem(new QSpacerItem(TitleBarWidth(box.windowTitle()), 0), grid->rowCount(), 0, 1,
                  grid->columnCount());
  }
  // Only RequestEnd ends the game: the box closing must never look to Qt
  // like the last window closing.
  box.setAttribute(Qt::WA_QuitOnClose, false);
  BoxInFront inFront(box);
  do {
    box.exec();
  } while (inFront.ComesBack() && !Ending());
  // Nothing becomes active by itself where there is no window manager.
  if (wasActive != nullptr && wasActive->isVisible()) {
    Activate(*wasActive);
  }
}

}  // namespace

void ShowMessage(const QString& text) {
  Show(QMessageBox::NoIcon, text);
}

void ShowError(const QString& text) {
  const bool addStop = !text.isEmpty() && text.back() > u'.';
  Show(QMessageBox::Critical, addStop ? text + u'.' : text);
}

}  // namespace petlyashka
