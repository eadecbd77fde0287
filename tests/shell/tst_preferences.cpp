#include "testmain.h"

#include "preffiles.h"

#include "shell/preferences.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The program, started with its preferences folder at `configHome` and its
// messages written to the standard error instead of waiting for OK.
void startProgram(QProcess &program, const QString &configHome) {
  const QString binary = qEnvironmentVariable("VORDANE_BIN");
  if (binary.isEmpty())
    QSKIP("VORDANE_BIN is not set");
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_CONFIG_HOME", configHome);
  env.insert("VORDANE_TEST_DIALOGS_AUTO", "1");
  env.insert("QT_QPA_PLATFORM", "offscreen");
  program.setProcessEnvironment(env);
  program.start(binary, {});
  QVERIFY(program.waitForStarted());
}

} // namespace

class TestPreferences : public QObject {
  Q_OBJECT

private slots:
  void init() {
    QVERIFY(m_dir.isValid());
    QFile::remove(path());
  }

  // The file's first line decides the value; the file is never changed.
  void firstLine_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("majauto");
    QTest::newRow("oui") << QByteArray("recherchemaj;oui\n") << "oui";
    QTest::newRow("non") << QByteArray("recherchemaj;non\n") << "non";
    QTest::newRow("oui and more fields") << QByteArray("recherchemaj;oui;xyz\n") << "oui";
    QTest::newRow("other value") << QByteArray("recherchemaj;peut-etre\n") << "non";
    QTest::newRow("upper-case value") << QByteArray("recherchemaj;OUI\n") << "non";
    QTest::newRow("empty value") << QByteArray("recherchemaj;\n") << "non";
    QTest::newRow("key alone") << QByteArray("recherchemaj\n") << "non";
    QTest::newRow("blank before oui") << QByteArray("recherchemaj; oui\n") << "non";
    QTest::newRow("blank after oui") << QByteArray("recherchemaj;oui \n") << "non";
    QTest::newRow("blank after key") << QByteArray("recherchemaj ;non\n") << "oui";
    QTest::newRow("other key") << QByteArray("autre;non\n") << "oui";
    QTest::newRow("line without semicolon") << QByteArray("bonjour\n") << "oui";
    QTest::newRow("empty line") << QByteArray("\nrecherchemaj;non\n") << "oui";
    QTest::newRow("empty file") << QByteArray() << "oui";
    QTest::newRow("no line end") << QByteArray("recherchemaj;non") << "non";
    QTest::newRow("CRLF line end") << QByteArray("recherchemaj;oui\r\n") << "oui";
    QTest::newRow("second line ignored")
        << QByteArray("recherchemaj;non\nrecherchemaj;oui\n") << "non";
  }
  void firstLine() {
    QFETCH(QByteArray, content);
    QFETCH(QString, majauto);
    writeAll(path(), content);
    const PrefRead read = readOrCreatePreferenceFile(folder());
    QCOMPARE(read.result, PrefResult::Ok);
    QCOMPARE(read.majauto, majauto);
    QCOMPARE(readAll(path()), content);
  }

  void firstStartCreatesTheFile() {
    PrefRead read = readOrCreatePreferenceFile(folder());
    QCOMPARE(read.result, PrefResult::Ok);
    QCOMPARE(read.majauto, QStringLiteral("oui"));
    QCOMPARE(readAll(path()), QByteArray("recherchemaj;oui\n"));

    read = readOrCreatePreferenceFile(folder());
    QCOMPARE(read.majauto, QStringLiteral("oui"));
    QCOMPARE(readAll(path()), QByteArray("recherchemaj;oui\n"));
  }

  void saveReplacesTheWholeFile() {
    writeAll(path(), "quelque chose d'autre\nsur deux lignes\n");
    QCOMPARE(savePreferenceFile(folder(), "non"), PrefResult::Ok);
    QCOMPARE(readAll(path()), QByteArray("recherchemaj;non\n"));
    QCOMPARE(readOrCreatePreferenceFile(folder()).majauto, QStringLiteral("non"));

    QCOMPARE(savePreferenceFile(folder(), "oui"), PrefResult::Ok);
    QCOMPARE(readAll(path()), QByteArray("recherchemaj;oui\n"));
    QCOMPARE(readOrCreatePreferenceFile(folder()).majauto, QStringLiteral("oui"));
  }

  // Only the file's own permission bits count, so this holds when run as root.
  void writeProtectedFile() {
    const QByteArray content("recherchemaj;non\n");
    writeAll(path(), content);
    QVERIFY(QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                              QFileDevice::ReadOther));
    QVERIFY(isWriteProtected(path()));
    QCOMPARE(readOrCreatePreferenceFile(folder()).result, PrefResult::WriteProtected);
    QCOMPARE(savePreferenceFile(folder(), "oui"), PrefResult::WriteProtected);
    QCOMPARE(readAll(path()), content);

    // One write bit left, for anyone, is no protection.
    QVERIFY(QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOther));
    QVERIFY(!isWriteProtected(path()));
    QVERIFY(!isWriteProtected(folder() + "/absent.pref"));
    QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }

  void noPreferencesFolder() {
    QCOMPARE(readOrCreatePreferenceFile(QString()).result, PrefResult::NoFolder);
    QCOMPARE(savePreferenceFile(QString(), "oui"), PrefResult::NoFolder);

    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder() + "/absent"));
    QCOMPARE(preferencesFolder(), QString());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder()));
    QCOMPARE(preferencesFolder(), folder());
    QCOMPARE(preferenceFilePath(preferencesFolder()), path());
    qputenv("XDG_CONFIG_HOME", saved);
  }

  void folderWhereTheFileCannotBeCreated() {
    QCOMPARE(readOrCreatePreferenceFile(kUnwritableFolder).result, PrefResult::CannotCreate);
    QCOMPARE(savePreferenceFile(kUnwritableFolder, "oui"), PrefResult::CannotCreate);
  }

  void messages() {
    QCOMPARE(prefMessage(PrefResult::Ok), QString());
    QCOMPARE(prefMessage(PrefResult::NoFolder),
             QStringLiteral("Il n'y a pas de dossier de préférences sur cette machine"));
    QCOMPARE(prefMessage(PrefResult::WriteProtected),
             QStringLiteral("Vordane ne peut fonctionner sur un disque protégé en écriture"));
    QCOMPARE(prefMessage(PrefResult::CannotCreate),
             QStringLiteral("Vordane ne peut pas fonctionner sur ce disque car le fichier de "
                            "préférence ne peut être créé."));
  }

  // At start, each failure shows its message and ends the process with
  // status 0; the file is left as it was.
  void startupFailure_data() { addFailureRows(); }
  void startupFailure() {
    QFETCH(QString, configHome);
    QFETCH(bool, protectFile);
    QFETCH(QString, message);
    const QByteArray content("recherchemaj;non\n");
    writeAll(path(), content);
    if (protectFile)
      QVERIFY(QFile::setPermissions(path(), QFileDevice::ReadOwner));

    QProcess program;
    startProgram(program, resolveConfigHome(configHome, folder()));
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY2(QString::fromUtf8(program.readAllStandardError()).contains(message),
             qPrintable(message));
    QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(readAll(path()), content);
  }

  void startupCreatesTheFileAndRuns() {
    QProcess program;
    startProgram(program, folder());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path()), 30000);
    QCOMPARE(readAll(path()), QByteArray("recherchemaj;oui\n"));
    QTest::qWait(300);
    QCOMPARE(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished();
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    for (PrefResult failure :
         {PrefResult::NoFolder, PrefResult::WriteProtected, PrefResult::CannotCreate})
      QVERIFY(!errors.contains(prefMessage(failure)));
  }

private:
  QString folder() const { return m_dir.path(); }
  QString path() const { return m_dir.path() + "/vordane.pref"; }

  QTemporaryDir m_dir;
};

VORDANE_TEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
