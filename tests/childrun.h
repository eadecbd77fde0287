#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QString>

#include <initializer_list>
#include <utility>

// What a test function run in a child of this test program printed on its
// standard output, and its exit status: -1 when it did not end normally,
// killed by runTestChild included.
struct ChildRun {
  QString output;
  int status = -1;
};

// Runs the test function `function` of this program in a child process whose
// environment has the variables of `variables` added, and waits for its end,
// `msecs` at most. Without `readyLine`, the `msecs` count from the start of
// the child; with it, they count from the moment that line has been read
// whole from the child's standard output, which the child has 60 s to print.
// A child still running at the end of either time is killed, and its output
// ends with a line that says which time it outlived.
inline ChildRun runTestChild(const char *function,
                             std::initializer_list<std::pair<const char *, QString>> variables,
                             int msecs = 60000, const char *readyLine = nullptr) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const auto &[name, value] : variables)
    env.insert(QString::fromLatin1(name), value);
  child.setProcessEnvironment(env);
  bool finished = false;
  QObject::connect(&child, &QProcess::finished, &child, [&finished] { finished = true; });
  child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(function)});
  QByteArray printed;
  const auto output = [&] {
    printed += child.readAllStandardOutput();
    return QString::fromUtf8(printed);
  };
  const auto killChild = [&](const QString &why) {
    child.kill();
    child.waitForFinished();
    return ChildRun{output() + QStringLiteral("\n[%1]\n").arg(why), -1};
  };
  if (readyLine) {
    const int startUpMsecs = 60000;
    const QByteArray line = '\n' + QByteArray(readyLine) + '\n';
    const QDeadlineTimer startUp(startUpMsecs);
    while (!finished && !('\n' + printed).contains(line)) {
      if (!child.waitForReadyRead(int(startUp.remainingTime())) && !finished)
        return killChild(QStringLiteral("not ready after %1 ms").arg(startUpMsecs));
      output();
    }
  }
  if (finished || child.waitForFinished(msecs))
    return {output(), child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1};
  return killChild(QStringLiteral("killed after %1 ms").arg(msecs));
}
