#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "Application.h"
#include "ScreenPixels.h"
#include "WindowFrame.h"

namespace petlyashka {

namespace {

// Qt would centre a box over the window that was active; the game's boxes sit
// in the middle of the screen, frame and all. The size is final only once
// QMessageBox has laid the box out in its own showEvent, and the box is not
// yet on screen then, so the window manager has not framed it: it is asked
// what frame it will put round it, and where it does not tell, Qt's own idea
// of the frame holds.
class CentredBox final : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    AskForFixedFrame(*this);
    // The window manager tells the frame in the screen's pixels, so the box
    // is measured in them: at a scale they are not Qt's.
    const QMargins frame =
        ExpectedFrame(*windowHandle()).value_or(QtsFrame() * devicePixelRatioF());
    QRect outer = InScreenPixels(*this, geometry()).marginsAdded(frame);
    outer.moveCenter(InScreenPixels(*this, screen()->geometry()).center());
    setGeometry({FromScreenPixels(*this, outer.marginsRemoved(frame).topLeft()), size()});
  }

 private:
  [[nodiscard]] QMargins QtsFrame() const {
    const QRect inner = geometry();
    const QRect outer = frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
  }
};

void Show(QMessageBox::Icon icon, const QString& text) {
  if (Ending()) {
    return;
  }
  const QPointer<QWidget> wasActive = QApplication::activeWindow();
  CentredBox box;
  box.setWindowTitle(ApplicationTitle());
  box.setIcon(icon);
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  // Only RequestEnd ends the game: the box closing must never look to Qt
  // like the last window closing.
  box.setAttribute(Qt::WA_QuitOnClose, false);
  box.exec();
  // Nothing becomes active by itself where there is no window manager.
  if (wasActive != nullptr && wasActive->isVisible()) {
    wasActive->activateWindow();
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
