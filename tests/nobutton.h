#pragma once

#include <QByteArray>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QtTest/qtestmouse.h>

// The mouse buttons held down, as the application and as Qt Test see them,
// e.g. "held: application LeftButton, Qt Test NoButton". A press that a test
// does not release leaves its button down for the tests that come after it.
inline QByteArray heldMouseButtons() {
  const QMetaEnum names = QMetaEnum::fromType<Qt::MouseButtons>();
  return "held: application " + names.valueToKeys(int(QGuiApplication::mouseButtons())) +
         ", Qt Test " + names.valueToKeys(int(QTestPrivate::qtestMouseButtons));
}

// Whether no mouse button is held, for the application and for Qt Test.
inline bool noMouseButtonHeld() {
  return QGuiApplication::mouseButtons() == Qt::NoButton &&
         QTestPrivate::qtestMouseButtons == Qt::NoButton;
}
