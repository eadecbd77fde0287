#pragma once

#include "shell/preferences.h"

#include <QFile>
#include <QTest>

// Helpers shared by the preference tests.

inline QByteArray readAll(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

inline void writeAll(const QString &path, const QByteArray &content) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(file.write(content), content.size());
}

// A folder in which nobody, root included, may create a file.
inline const QString kUnwritableFolder = QStringLiteral("/proc");

// One row per failure: the preferences folder ("" the test's own folder, a
// relative name one inside it, or an absolute path), whether the file is to be
// write-protected, and the message the failure shows.
inline void addFailureRows() {
  QTest::addColumn<QString>("configHome");
  QTest::addColumn<bool>("protectFile");
  QTest::addColumn<QString>("message");
  QTest::newRow("no folder") << "absent" << false << prefMessage(PrefResult::NoFolder);
  QTest::newRow("write-protected") << "" << true << prefMessage(PrefResult::WriteProtected);
  QTest::newRow("cannot create") << kUnwritableFolder << false
                                 << prefMessage(PrefResult::CannotCreate);
}

inline QString resolveConfigHome(const QString &configHome, const QString &folder) {
  if (configHome.isEmpty())
    return folder;
  return configHome.startsWith(u'/') ? configHome : folder + u'/' + configHome;
}
