#include "Application.h"

#include <QApplication>
#include <QMessageBox>

namespace petlyashka {

namespace {

// Like the application's terminated flag: once set, there is no way back.
bool ending = false;

}  // namespace

QString ApplicationTitle(QStringView startedFrom) {
  const QStringView file = startedFrom.mid(startedFrom.lastIndexOf(u'/') + 1);
  const qsizetype dot = file.indexOf(u'.');
  const QStringView name = dot < 0 ? file : file.first(dot);
  return name.first(qMin<qsizetype>(name.size(), 1)).toString() + name.mid(1).toString().toLower();
}

QString ApplicationTitle() {
  const QStringList arguments = QCoreApplication::arguments();
  return arguments.isEmpty() ? QString() : ApplicationTitle(arguments.constFirst());
}

void RequestEnd() {
  if (ending) {
    return;
  }
  ending = true;
  // Workaround(box-left-on-screen, Qt 6.4.2; 6.8.2 too): an exited box stays on screen.
  // A box's nested loop would only notice the end once control is back in
  // it, and Qt leaves a box on screen after its loop has been told to exit:
  // take every open box down now.
  const QWidgetList windows = QApplication::topLevelWidgets();
  for (QWidget* window : windows) {
    if (auto* box = qobject_cast<QMessageBox*>(window); box != nullptr && box->isVisible()) {
      box->reject();
    }
  }
  // Queued, so that the handler that asked runs on to its end first, and so
  // that a request made before the loop runs still ends it. quit() is no
  // use: it closes every window at once, and a window may veto it.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

bool Ending() {
  return ending;
}

}  // namespace petlyashka
