#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QString>

#include <initializer_list>
#include <utility>

// What a test function run in a child of this test program printed on its
// standard output, and its exit status (-1 when it did not end normally).
struct ChildRun {
  QString output;
  int status = -1;
};

// Runs the test function `function` of this program in a child process whose
// environment has the variables of `variables` added, and waits for its end.
inline ChildRun runTestChild(const char *function,
                             std::initializer_list<std::pair<const char *, QString>> variables) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const auto &[name, value] : variables)
    env.insert(QString::fromLatin1(name), value);
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(function)});
  if (!child.waitForFinished(60000))
    child.kill();
  return {QString::fromUtf8(child.readAllStandardOutput()),
          child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1};
}
