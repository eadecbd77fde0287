#pragma once

#include <QByteArray>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QtTest/qtestmouse.h>

// Qt Test's press functions, on a widget or on a window, leave their button
// down in two records until a release:
// - the application's, QGuiApplication::mouseButtons(), which lasts from one
//   test function to the next;
// - Qt Test's own, which Qt Test clears as each test function, and each of
//   its data rows, begins: it shows the presses of the function that ends, in
//   cleanup(), and never a press of an earlier one, in init().
// Checked in cleanup(), both make the test function that left a button down
// fail itself; checked in init(), the application's catches a button left
// down before the function, by initTestCase() or a test function before it.

// The mouse buttons held down, as the application and as Qt Test see them,
// e.g. "held: application LeftButton, Qt Test LeftButton".
inline QByteArray heldMouseButtonsMessage() {
  const QMetaEnum names = QMetaEnum::fromType<Qt::MouseButtons>();
  return "held: application " + names.valueToKeys(int(QGuiApplication::mouseButtons())) +
         ", Qt Test " + names.valueToKeys(int(QTestPrivate::qtestMouseButtons));
}

// Whether no mouse button is held, for the application and for Qt Test.
inline bool noMouseButtonHeld() {
  return QGuiApplication::mouseButtons() == Qt::NoButton &&
         QTestPrivate::qtestMouseButtons == Qt::NoButton;
}
