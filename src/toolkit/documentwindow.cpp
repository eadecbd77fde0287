/*
 * Helpers that give windows a fixed, minimize-only frame and bring a shown window to the front.
 */
#include "documentwindow.h"

#include <QLayout>

QWidget *setUpDocumentWindow(QMainWindow *window, QMenuBar *menuBar, const QString &title,
                             QSize size) {
  window->setMenuBar(menuBar);
  window->setWindowFlags(Qt::Window | kMinimizableFrame);
  window->setWindowTitle(title);
  auto *content = new QWidget(window);
  content->setObjectName(QStringLiteral("content"));
  content->setFixedSize(size);
  window->setCentralWidget(content);
  // The window then follows the content's fixed size plus the menu bar and cannot be resized.
  window->layout()->setSizeConstraint(QLayout::SetFixedSize);
  return content;
}

void showInFront(QWidget *window) {
  window->show();
  window->raise();
  window->activateWindow();
}
