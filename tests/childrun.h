#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QString>

#include <initializer_list>
#include <utility>

// What a test function run in a child of this test program printed on its
// standard output, and its exit status: -1 when it did not end normally,
// killed at the end of its time included.
struct ChildRun {
  QString output;
  int status = -1;
};

// Runs the test function `function` of this program in a child process whose
// environment has the variables of `variables` added, and waits for its end,
// `msecs` at most: a child still running then is killed, and its output ends
// with a line that says so.
inline ChildRun runTestChild(const char *function,
                             std::initializer_list<std::pair<const char *, QString>> variables,
                             int msecs = 60000) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const auto &[name, value] : variables)
    env.insert(QString::fromLatin1(name), value);
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(function)});
  if (child.waitForFinished(msecs))
    return {QString::fromUtf8(child.readAllStandardOutput()),
            child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1};
  child.kill();
  child.waitForFinished();
  return {QString::fromUtf8(child.readAllStandardOutput()) +
              QStringLiteral("\n[killed after %1 ms]\n").arg(msecs),
          -1};
}
