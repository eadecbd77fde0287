#pragma once

#include <QMainWindow>
#include <QString>

class QMenuBar;

// Title bar with a close box and a minimize button but no maximize button,
// added to Qt::Window or Qt::Dialog.
constexpr Qt::WindowFlags kMinimizableFrame =
    Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

// Shows a window, or brings the one already shown to the front.
void showInFront(QWidget *window);

// Gives a main window its menu bar and the design frame of a
// document window (fixed size, minimize but no maximize button) and returns
// its content area of `size`.
QWidget *setUpDocumentWindow(QMainWindow *window, QMenuBar *menuBar, const QString &title,
                             QSize size);
