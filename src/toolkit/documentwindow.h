#pragma once

#include <QMainWindow>
#include <QString>

class QMenuBar;

// Gives a main window its menu bar and the design frame of a
// document window (fixed size, minimize but no maximize button) and returns
// its content area of `size`.
QWidget *setUpDocumentWindow(QMainWindow *window, QMenuBar *menuBar, const QString &title,
                             QSize size);
