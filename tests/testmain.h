#pragma once

#include "shell/app.h"

#include <QTest>

// Runs a Qt Test object inside the application object, as the program does.
#define VORDANE_TEST_MAIN(TestObject)                                                              \
  int main(int argc, char **argv) {                                                                \
    App app(argc, argv);                                                                           \
    TestObject tc;                                                                                 \
    return QTest::qExec(&tc, argc, argv);                                                          \
  }
