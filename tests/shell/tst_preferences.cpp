#include "testmain.h"

#include "preffiles.h"

#include "childrun.h"
#include "recordingseams.h"

#include "evaluation/window1.h"
#include "shell/preferences.h"
#include "shell/startup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include <grp.h>
#include <unistd.h>

namespace {

// The unprivileged user and group that a child run as root turns into.
constexpr uid_t kNobody = 65534;

// Shows what start-up does on the standard output: each message it shows and
// the window it opens, then how it ends.
class StartupRecorder : public RecordingSeams {
public:
  void messageBox(const QString &text) override { print("message: " + text); }
  static void print(const QString &line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
  }
};

// A folder for temporary files that every user may pass through, from the
// root down: the temporary folder when it is one, else /tmp; empty when
// neither is.
QString folderEveryoneCanPass() {
  for (const QString &candidate : {QDir::tempPath(), QStringLiteral("/tmp")}) {
    bool passable = true;
    QDir dir(candidate);
    while (passable) {
      passable = QFileInfo(dir.absolutePath()).permissions() & QFileDevice::ExeOther;
      if (dir.isRoot() || !dir.cdUp())
        break;
    }
    if (passable)
      return candidate;
  }
  return QString();
}

// Runs the application's start-up in a child of this test, with its
// preferences folder at `configHome`. A start that shows its window quits
// once the window is shown.
ChildRun runStartup(const QString &configHome) {
  return runTestChild("startupChild",
                      {{"XDG_CONFIG_HOME", configHome}, {"VORDANE_STARTUP_CHILD", "1"}});
}

} // namespace

class TestPreferences : public QObject {
  Q_OBJECT

private slots:
  void init() {
    // The save child must meet Qt's first text in the save itself: removing
    // a missing file would make one.
    if (qEnvironmentVariableIsSet("VORDANE_SAVE_CHILD"))
      return;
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

  // The folder is made, with every missing folder above it, each for its
  // owner only; a folder that exists keeps its mode. Only a folder that
  // cannot be made counts as none.
  void preferencesFolderOnDemand() {
    QCOMPARE(readOrCreatePreferenceFile(QString()).result, PrefResult::NoFolder);
    QCOMPARE(savePreferenceFile(QString(), "oui"), PrefResult::NoFolder);

    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(kUncreatableFolder));
    QCOMPARE(preferencesFolder(), QString());
    const QTemporaryDir scratch;
    const QString kept = scratch.path();
    writeAll(kept + "/file", "");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(kept + "/file/.config"));
    QCOMPARE(preferencesFolder(), QString());

    const QFileDevice::Permissions keptMode =
        kOwnerOnly | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    QVERIFY(QFile::setPermissions(kept, keptMode));
    const QString missing = kept + "/new/deeper/.config";
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(missing));
    QCOMPARE(preferencesFolder(), missing);
    for (const QString &made : {kept + "/new", kept + "/new/deeper", missing})
      QCOMPARE(QFileInfo(made).permissions() & kAnyone, kOwnerOnly);
    QCOMPARE(QFileInfo(kept).permissions() & kAnyone, keptMode);
    QCOMPARE(preferencesFolder(), missing); // found again as it is
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder()));
    QCOMPARE(preferencesFolder(), folder());
    QCOMPARE(preferenceFilePath(preferencesFolder()), path());
    qputenv("XDG_CONFIG_HOME", saved);
  }

  // A writable file in a folder that the user may not write into is saved
  // in place. The save runs in a fresh child process, whose first French text
  // is the error of the temporary file that cannot be made there; as root,
  // the child gives up its rights first, since root may write anywhere, and
  // works in a folder that every user may pass through.
  void saveInAReadOnlyFolder() {
    const QString base = folderEveryoneCanPass();
    if (base.isEmpty())
      QSKIP("neither the temporary folder nor /tmp can be passed through by every user");
    QTemporaryDir outer(base + "/vordane-XXXXXX");
    QVERIFY(outer.isValid());
    const QString locked = outer.path() + "/locked";
    QVERIFY(QDir().mkdir(locked));
    const QString file = locked + "/vordane.pref";
    writeAll(file, "recherchemaj;oui\n");
    if (::geteuid() == 0) {
      QVERIFY(::chown(QFile::encodeName(file).constData(), kNobody, kNobody) == 0);
      QVERIFY(QFile::setPermissions(outer.path(), kOwnerOnly | QFileDevice::ExeOther));
    }
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                          QFileDevice::ExeOther;
    QVERIFY(QFile::setPermissions(locked, readOnly));

    const ChildRun run = runTestChild("saveChild", {{"VORDANE_SAVE_CHILD", locked}});
    QFile::setPermissions(locked, kOwnerOnly);
    QFile::setPermissions(outer.path(), kOwnerOnly);
    QCOMPARE(run.status, 0);
    QVERIFY2(run.output.contains("save: 0\n"), qPrintable(run.output));
    QCOMPARE(readAll(file), QByteArray("recherchemaj;non\n"));
  }

  // The save, as a child of saveInAReadOnlyFolder.
  void saveChild() {
    const QString locked = qEnvironmentVariable("VORDANE_SAVE_CHILD");
    if (locked.isEmpty())
      QSKIP("only run as a child of saveInAReadOnlyFolder");
    m_dir.remove(); // made as root, before the rights are given up
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
      std::printf("cannot give up root's rights\n");
      std::_Exit(1);
    }
    // The folder really is closed to this user (asked without Qt, which
    // would make a text of the failure).
    if (::access(QFile::encodeName(locked).constData(), W_OK) == 0) {
      std::printf("the folder is writable\n");
      std::_Exit(1);
    }
    std::printf("save: %d\n", int(savePreferenceFile(locked, "non")));
    std::fflush(stdout);
    std::_Exit(0);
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

    const ChildRun run = runStartup(resolveConfigHome(configHome, folder()));
    QCOMPARE(run.status, 0);
    QVERIFY2(run.output.contains("message: " + message), qPrintable(run.output));
    QVERIFY(!run.output.contains("window:"));
    QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(readAll(path()), content);
  }

  // A first start creates the file, and the folder when there is none, then
  // shows the evaluation window without any message.
  void startupCreatesTheFileAndRuns_data() {
    QTest::addColumn<QString>("configHome");
    QTest::newRow("existing folder") << "";
    QTest::newRow("missing folder") << "absent/.config";
  }
  void startupCreatesTheFileAndRuns() {
    QFETCH(QString, configHome);
    const QString home = resolveConfigHome(configHome, folder());
    const ChildRun run = runStartup(home);
    QCOMPARE(run.status, 0);
    QVERIFY2(run.output.contains("\nwindow: Vordane : Logiciel gratuit de codage de la nouvelle "
                                 "grille AGGIR pour Mac, PC, et Linux\n"),
             qPrintable(run.output));
    QVERIFY(!run.output.contains("message: "));
    QCOMPARE(readAll(home + "/vordane.pref"), QByteArray("recherchemaj;oui\n"));
    QCOMPARE(QFileInfo(home).permissions() & kAnyone, kOwnerOnly);
  }

  // Start-up, as a child of startupFailure and startupCreatesTheFileAndRuns.
  void startupChild() {
    if (!qEnvironmentVariableIsSet("VORDANE_STARTUP_CHILD"))
      QSKIP("only run as a child of the start-up tests");
    StartupRecorder seams;
    QTimer::singleShot(0, App::instance(), [] {
      if (Window1 *window = Window1::live(); window && window->isVisible())
        StartupRecorder::print("window: " + window->windowTitle());
      App::instance()->Quit(0);
    });
    const int status = runApplication(*App::instance());
    m_dir.remove(); // _Exit skips the destructors
    std::_Exit(status);
  }

private:
  QString folder() const { return m_dir.path(); }
  QString path() const { return m_dir.path() + "/vordane.pref"; }

  QTemporaryDir m_dir;
};

VORDANE_TEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
