/*
 * Tests the preferences window: how its box shows the application's majauto value, and how its
 * buttons save the value to the preference file or drop it. init points XDG_CONFIG_HOME at a
 * temporary folder and removes the file, so each test reads and writes there; the variable's first
 * value comes back when the whole case ends. Failure messages go to a RecordingDialogs installed
 * for the whole case. cleanup closes any live window and flushes deferred deletes, so no test
 * meets the window of the last.
 */
#include "nobutton.h"
#include "testmain.h"

#include "preffiles.h"

#include "shell/menubar1.h"
#include "shell/pref_w.h"
#include "shell/preferences.h"
#include "toolkit/seams.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Only messageBox texts are kept; messageDialog always answers Button::Action and the other
// dialogs show nothing, so no test waits on a user.
class RecordingDialogs : public Dialogs {
public:
  QStringList messages;
  void messageBox(const QString &text) override { messages.append(text); }
  Button messageDialog(const MessageDialogRequest &) override { return Button::Action; }
  void showModal(QDialog *) override {}
  bool pageSetupDialog(QPrinter &) override { return false; }
  bool printDialog(QPrinter &) override { return false; }
};

void press(Pref_W *window, const char *button) {
  window->form.controls.get<QPushButton>(QString::fromLatin1(button))->click();
}

} // namespace

class TestPrefW : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() {
    QVERIFY(m_dir.isValid());
    // Kept so that cleanupTestCase can put it back, since every init overwrites it.
    m_savedConfigHome = qgetenv("XDG_CONFIG_HOME");
    setDialogs(&m_dialogs);
  }
  void cleanupTestCase() {
    setDialogs(nullptr);
    qputenv("XDG_CONFIG_HOME", m_savedConfigHome);
  }
  void init() {
    QVERIFY2(noMouseButtonHeld(), heldMouseButtonsMessage().constData());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path()));
    QFile::remove(path());
    m_dialogs.messages.clear();
  }
  void cleanup() {
    if (Pref_W *window = Pref_W::live())
      window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(noMouseButtonHeld(), heldMouseButtonsMessage().constData());
  }

  void design() {
    // The value is set before the window is made, because the box takes the value when the window
    // opens.
    App::instance()->majauto = "oui";
    Pref_W *window = Pref_W::instance();
    QCOMPARE(window->windowTitle(), QStringLiteral("Préférences"));
    QCOMPARE(window->size(), QSize(349, 155));
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowModality(), Qt::NonModal);
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(window->majautoCB()->text().replace(u'\n', u' '),
             QStringLiteral("Vérifier la disponibilité d'une nouvelle version de Vordane au "
                            "démarrage de l'application"));
    // The text holds line breaks, which the comparison turns into spaces; the box's size hint must
    // fit its fixed 318 by 43 geometry, so nothing is cut.
    QCOMPARE(window->majautoCB()->geometry(), QRect(20, 35, 318, 43));
    // The whole text, indicator included, fits in the box.
    QVERIFY(window->majautoCB()->sizeHint().width() <= 318);
    QVERIFY(window->majautoCB()->sizeHint().height() <= 43);
  }

  void boxShowsMajautoWhenTheWindowOpens_data() {
    QTest::addColumn<QString>("majauto");
    QTest::addColumn<bool>("checked");
    QTest::newRow("oui") << "oui" << true;
    QTest::newRow("non") << "non" << false;
  }
  void boxShowsMajautoWhenTheWindowOpens() {
    QFETCH(QString, majauto);
    QFETCH(bool, checked);
    App::instance()->majauto = majauto;
    QCOMPARE(Pref_W::instance()->majautoCB()->isChecked(), checked);
  }

  // Fermer and the close box save nothing; the next window shows the value again.
  void closingSavesNothing() {
    App::instance()->majauto = "oui";
    // The file and the value both say oui while the box is unchecked twice: once closed with
    // FermerBTN, once with the close box.
    writeAll(path(), "recherchemaj;oui\n");

    Pref_W *window = Pref_W::instance();
    window->majautoCB()->setChecked(false);
    press(window, "FermerBTN");
    QVERIFY(!Pref_W::live());

    window = Pref_W::instance();
    // The reopened window shows oui again, so the unsaved change was dropped.
    QVERIFY(window->majautoCB()->isChecked());
    window->majautoCB()->setChecked(false);
    window->close();
    QVERIFY(!Pref_W::live());

    QCOMPARE(App::instance()->majauto, QStringLiteral("oui"));
    QCOMPARE(readAll(path()), QByteArray("recherchemaj;oui\n"));
    QVERIFY(m_dialogs.messages.isEmpty());
  }

  void enregistrerSavesAndCloses() {
    App::instance()->majauto = "oui";
    // The unrelated line shows that the save replaces the whole file: unchecked, it writes
    // "recherchemaj;non\n" and sets majauto to non; checked again, it writes oui.
    writeAll(path(), "quelque chose\n");

    Pref_W *window = Pref_W::instance();
    window->majautoCB()->setChecked(false);
    press(window, "EnregistrerBTN");
    // Saving also closes the window.
    QVERIFY(!Pref_W::live());
    QCOMPARE(App::instance()->majauto, QStringLiteral("non"));
    QCOMPARE(readAll(path()), QByteArray("recherchemaj;non\n"));

    window = Pref_W::instance();
    QVERIFY(!window->majautoCB()->isChecked());
    window->majautoCB()->setChecked(true);
    press(window, "EnregistrerBTN");
    QCOMPARE(App::instance()->majauto, QStringLiteral("oui"));
    QCOMPARE(readAll(path()), QByteArray("recherchemaj;oui\n"));
    QVERIFY(m_dialogs.messages.isEmpty());
  }

  // "Préférences..." opens the window; choosing it again while it is open
  // brings the same window back with the user's change kept.
  void menuCommandOpensOneWindow() {
    App::instance()->majauto = "oui";
    // The item is found by the menu's name and the command's name joined together.
    QAction *item = MenuBar1::instance()->item(QStringLiteral("EditionPréférences"));
    item->trigger();
    Pref_W *window = Pref_W::live();
    QVERIFY(window && window->isVisible());
    window->majautoCB()->setChecked(false);
    // Triggering again while the window is open builds no second window and does not read the
    // value again, so the unchecked box stays.
    item->trigger();
    QCOMPARE(Pref_W::live(), window);
    QVERIFY(!window->majautoCB()->isChecked());
  }

  // A failed save shows its message and changes nothing: the application
  // keeps running, the window stays open, the file and the value stay.
  void failedSaveKeepsEverything_data() { addFailureRows(); }
  void failedSaveKeepsEverything() {
    QFETCH(QString, configHome);
    QFETCH(bool, protectFile);
    QFETCH(QString, message);
    const QByteArray content("recherchemaj;oui\n");
    writeAll(path(), content);
    // A file that only its owner may read is the write-protected row.
    if (protectFile)
      QVERIFY(QFile::setPermissions(path(), QFileDevice::ReadOwner));
    // An empty name means the test's folder, and an absolute path stays as it is, so rows can
    // point at folders under /proc where nothing can be made.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(resolveConfigHome(configHome, m_dir.path())));
    App::instance()->majauto = "oui";

    Pref_W *window = Pref_W::instance();
    window->majautoCB()->setChecked(false);
    press(window, "EnregistrerBTN");

    // Exactly one message, the row's own.
    QCOMPARE(m_dialogs.messages, QStringList{message});
    // The failed save leaves the application running.
    QVERIFY(!App::instance()->quitting());
    QCOMPARE(Pref_W::live(), window);
    QVERIFY(window->isVisible());
    QCOMPARE(App::instance()->majauto, QStringLiteral("oui"));
    QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Whatever the row, the file still holds what was written before the save.
    QCOMPARE(readAll(path()), content);
  }

private:
  // The rows that move XDG_CONFIG_HOME elsewhere still compare this file, which their save must
  // leave untouched.
  QString path() const { return m_dir.filePath("vordane.pref"); }

  QTemporaryDir m_dir;
  QByteArray m_savedConfigHome;
  RecordingDialogs m_dialogs;
};

VORDANE_TEST_MAIN(TestPrefW)
#include "tst_pref_w.moc"
