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

// A folder in which nobody, root included, may create a file, and one that
// nobody can create.
inline const QString kUnwritableFolder = QStringLiteral("/proc");
inline const QString kUncreatableFolder = QStringLiteral("/proc/vordane-config");

// Permission bits of a folder made for its owner only (mode 0700).
constexpr QFileDevice::Permissions kAnyone =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
    QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
    QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
constexpr QFileDevice::Permissions kOwnerOnly =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// One row per failure: the preferences folder ("" the test's own folder, a
// relative name one inside it, or an absolute path), whether the file is to be
// write-protected, and the message the failure shows.
inline void addFailureRows() {
  QTest::addColumn<QString>("configHome");
  QTest::addColumn<bool>("protectFile");
  QTest::addColumn<QString>("message");
  QTest::newRow("no folder") << kUncreatableFolder << false << prefMessage(PrefResult::NoFolder);
  QTest::newRow("write-protected") << "" << true << prefMessage(PrefResult::WriteProtected);
  QTest::newRow("cannot create") << kUnwritableFolder << false
                                 << prefMessage(PrefResult::CannotCreate);
}

inline QString resolveConfigHome(const QString &configHome, const QString &folder) {
  if (configHome.isEmpty())
    return folder;
  return configHome.startsWith(u'/') ? configHome : folder + u'/' + configHome;
}
