#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QString>

#include <initializer_list>
#include <utility>

// What a test function run in a child of this test program printed on its
// standard output, and how the child ended.
struct ChildRun {
  QString output;
  // Its exit status when it ended normally in its time, else -1.
  int status = -1;
  // Whether it ended by a signal (QProcess::CrashExit): a crash, or the kill
  // of runTestChild.
  bool crashed = false;
};

// Runs the test function `function` of this program in a child process whose
// environment has the variables of `variables` added, and waits for its end,
// `msecs` at most. Without `readyLine`, the `msecs` count from the start of
// the child; with it, they count from the moment that line has been read
// whole from the child's standard output, which the child has 60 s to print.
// A child still running at the end of either time is killed, and its run is
// reported once the child has ended, with status -1 and an output that ends
// with a line that says which time it outlived and how it ended: "killed"
// when the kill ended it.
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
  // Kills the child, which outlived its time, and waits for the end that the
  // kill brings about, a crash exit; the line says when the child ended of
  // itself before the kill, or still runs after it.
  const auto killChild = [&](const QString &outlived) {
    const int endMsecs = 30000;
    child.kill();
    const bool ended = child.waitForFinished(endMsecs);
    const bool crashed = ended && child.exitStatus() == QProcess::CrashExit;
    const QString end =
        !ended    ? QStringLiteral("still running %1 ms after its kill").arg(endMsecs)
        : crashed ? QStringLiteral("killed")
                  : QStringLiteral("ended with status %1 before its kill").arg(child.exitCode());
    return ChildRun{output() + QStringLiteral("\n[%1: %2]\n").arg(outlived, end), -1, crashed};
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
  if (finished || child.waitForFinished(msecs)) {
    const bool crashed = child.exitStatus() == QProcess::CrashExit;
    return {output(), crashed ? -1 : child.exitCode(), crashed};
  }
  return killChild(QStringLiteral("not ended after %1 ms").arg(msecs));
}
