#include "testmain.h"

#include "evaluation/window1.h"

#include <QFile>
#include <QLibraryInfo>

namespace {

// Whether Qt's French translation file is mapped into the process.
bool translationRead() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("qtbase_fr");
}

} // namespace

class TestApp : public QObject {
  Q_OBJECT

private slots:
  // Qt's own texts come in French, from left to right. Their translation is
  // read when Qt first asks for one of them, which starting the program, its
  // menus and its evaluation window included, does not.
  void qtTextsInFrench() {
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                       QStringLiteral("/qtbase_fr.qm")))
      QSKIP("Qt's French translation is not installed");
    if (!QFile::exists(QStringLiteral("/proc/self/maps")))
      QSKIP("the mapped files cannot be read here");
    Window1::instance();
    App::instance()->Event_Open();
    QVERIFY(!translationRead());
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);

    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    QCOMPARE(QCoreApplication::translate("QShortcut", "Shift"), QStringLiteral("Maj"));
    QVERIFY(translationRead());
    delete Window1::live();
  }
};

VORDANE_TEST_MAIN(TestApp)
#include "tst_app.moc"
