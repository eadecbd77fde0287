/*
 * Runs the application from creating the default window to the exit status, then deletes the
 * remaining delete-on-close windows.
 */
#include "startup.h"

#include "evaluation/window1.h"
#include "shell/app.h"
#include "shell/menubar1.h"

#include <QPointer>

int runApplication(App &app) {
  Window1::instance();
  app.Event_Open();
  // An Open step that already quit skips the event loop.
  const int status = app.quitting() ? app.exitCode() : app.exec();
  MenuBar1::release();
  QList<QPointer<QWidget>> windows;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->testAttribute(Qt::WA_DeleteOnClose))
      windows.append(w);
  for (const QPointer<QWidget> &w : windows)
    delete w.data();
  return status;
}
