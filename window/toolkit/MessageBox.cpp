#include "MessageBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <memory>

#include "Application.h"
#include "CentredBox.h"
#include "Desktop.h"

namespace petlyashka {

namespace {

void Show(QMessageBox::Icon icon, const QString& text) {
  if (Ending()) {
    return;
  }
  Desktop& desktop = Desktop::Current();
  const QPointer<QWidget> wasActive = QApplication::activeWindow();
  CentredBox box(desktop, wasActive);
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
  // As wide as the desktop's title bar needs for the caption. QMessageBox
  // sizes itself anew whenever its layout changes, and makes its layout anew
  // with each new icon, leaving room for the caption as it reckons: only a
  // layout that is as wide keeps it.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout()); grid != nullptr) {
    grid->addItem(new QSpacerItem(desktop.TitleBarWidth(box.windowTitle()), 0), grid->rowCount(), 0,
                  1, grid->columnCount());
  }
  // Only RequestEnd ends the game: the box closing must never look to Qt
  // like the last window closing.
  box.setAttribute(Qt::WA_QuitOnClose, false);
  const std::unique_ptr<BoxInFront> inFront = desktop.KeepInFront(box);
  do {
    box.exec();
  } while (inFront->ComesBack() && !Ending());
  // Nothing becomes active by itself where there is no window manager.
  if (wasActive != nullptr && wasActive->isVisible()) {
    desktop.Activate(*wasActive);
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
