#include "testmain.h"

#include <QFile>
#include <QLibraryInfo>

class TestApp : public QObject {
  Q_OBJECT

private slots:
  // Qt's own texts come in French, from left to right, from the start.
  void qtTextsInFrench() {
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                       QStringLiteral("/qtbase_fr.qm")))
      QSKIP("Qt's French translation is not installed");
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    QCOMPARE(QCoreApplication::translate("QShortcut", "Shift"), QStringLiteral("Maj"));
  }
};

VORDANE_TEST_MAIN(TestApp)
#include "tst_app.moc"
