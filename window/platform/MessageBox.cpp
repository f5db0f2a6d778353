#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "Application.h"

namespace petlyashka {

namespace {

// Qt would centre a box over the window that was active; the game's boxes sit
// in the middle of the screen. The size is final only once QMessageBox has
// laid the box out in its own showEvent, and the box is not yet on screen.
class CentredBox final : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    QRect frame = frameGeometry();
    frame.moveCenter(screen()->geometry().center());
    move(frame.topLeft());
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
  // Only RequestEnd ends the game. The main window is a tool window, which
  // does not count for Qt's quit-on-last-window-closed, so without this the
  // box closing would look like the last window closing.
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
