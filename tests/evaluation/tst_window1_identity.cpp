#include "recordingseams.h"
#include "testmain.h"

#include "config.h"
#include "evaluation/window1.h"
#include "help/help_w.h"
#include "shell/app.h"
#include "shell/links.h"
#include "shell/logos.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

// Counts the focus arrivals of the widgets it watches.
class FocusCounter : public QObject {
public:
  int arrivals = 0;
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::FocusIn)
      ++arrivals;
    return false;
  }
};

} // namespace

class TstWindow1Identity : public QObject {
  Q_OBJECT

  std::unique_ptr<RecordingSeams> seams;
  QPointer<Window1> window;

  QLineEdit *field(const char *name) const { return window->field(name); }

  // Drops the window without its close step, so that no farewell window
  // opens. Hidden first: its fields lose the focus while it is whole.
  void dropWindow() {
    if (window)
      window->hide();
    delete window.data();
  }

  // Opens a new evaluation window, active, on the day given.
  void openWindow(QDate today) {
    dropWindow();
    seams->today = QDateTime(today, QTime(10, 0));
    window = Window1::instance();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
  }

  // Types digits into an empty masked date field, from its first position.
  void typeDate(QLineEdit *date, const QString &digits) {
    date->setFocus();
    date->clear();
    date->home(false);
    QTest::keyClicks(date, digits);
  }

  // Lets the deferred focus moves run.
  static void settle() { QTest::qWait(20); }

private slots:
  void init() {
    seams = std::make_unique<RecordingSeams>();
    openWindow(QDate(2026, 2, 1));
  }
  void cleanup() {
    dropWindow();
    seams.reset();
  }

  void evaluationDateAtOpen() { QCOMPARE(field("DateEvalEF")->text(), QString("01/02/2026")); }

  void caseRulesOnLeaving_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("surname") << "NomEF"
                             << "dupont"
                             << "DUPONT";
    QTest::newRow("surname, accents") << "NomEF"
                                      << "lefèvre"
                                      << "LEFÈVRE";
    QTest::newRow("empty surname") << "NomEF"
                                   << ""
                                   << "";
    QTest::newRow("first name") << "PrenomEF"
                                << "jean"
                                << "Jean";
    QTest::newRow("first name, accent") << "PrenomEF"
                                        << "élodie"
                                        << "Élodie";
    QTest::newRow("compound first name") << "PrenomEF"
                                         << "JEAN-PIERRE"
                                         << "Jean-Pierre";
    QTest::newRow("evaluator") << "EvaluateurEF"
                               << "marie dubois"
                               << "Marie Dubois";
    QTest::newRow("empty evaluator") << "EvaluateurEF"
                                     << ""
                                     << "";
    QTest::newRow("address untouched") << "AdresseEF"
                                       << "rue des lilas"
                                       << "rue des lilas";
  }
  void caseRulesOnLeaving() {
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QLineEdit *edit = field(name.toUtf8().constData());
    edit->setFocus();
    edit->insert(typed);           // keyClicks types ASCII only
    QCOMPARE(edit->text(), typed); // nothing changes while typing
    field("DossierEF")->setFocus();
    QCOMPARE(edit->text(), kept);
  }

  void incompleteDateKeepsFocus_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<bool>("keeps");
    for (const char *name : {"DateEvalEF", "DateNaissanceEF"}) {
      const QByteArray n(name);
      QTest::newRow(n + ", nothing") << name << "" << false;
      QTest::newRow(n + ", one digit") << name << "1" << true;
      QTest::newRow(n + ", 8 characters") << name << "120319" << true;
      QTest::newRow(n + ", 10 characters") << name << "12031950" << false;
      QTest::newRow(n + ", no real date") << name << "99999999" << false;
    }
  }
  void incompleteDateKeepsFocus() {
    QFETCH(QString, name);
    QFETCH(QString, digits);
    QFETCH(bool, keeps);
    QLineEdit *date = field(name.toUtf8().constData());
    typeDate(date, digits);
    const QString typed = date->text();
    QLineEdit *elsewhere = field("DossierEF");
    elsewhere->setFocus();
    settle();
    QCOMPARE(QApplication::focusWidget(), keeps ? date : elsewhere);
    QCOMPARE(date->text(), typed); // neither changed nor cleared
  }

  // Two incomplete date fields must not take the focus from each other.
  void noPingPongBetweenDates() {
    QLineEdit *evaluation = field("DateEvalEF");
    QLineEdit *birth = field("DateNaissanceEF");
    field("NomEF")->setFocus();
    birth->setText("1");
    evaluation->setText("12/03/19");
    evaluation->setFocus();
    settle();
    FocusCounter counter;
    evaluation->installEventFilter(&counter);
    birth->installEventFilter(&counter);
    birth->setFocus();
    settle();
    QCOMPARE(QApplication::focusWidget(), evaluation);
    const int arrivals = counter.arrivals;
    QVERIFY(arrivals <= 2);
    settle();
    QCOMPARE(counter.arrivals, arrivals);
    QCOMPARE(QApplication::focusWidget(), evaluation);
  }

  void age_data() {
    QTest::addColumn<QString>("birthDigits");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("age");
    QTest::newRow("day before the birthday") << "13121950" << QDate(2026, 12, 12) << "75";
    QTest::newRow("on the birthday") << "13121950" << QDate(2026, 12, 13) << "76";
    QTest::newRow("day first whatever the system") << "01022000" << QDate(2026, 1, 15) << "25";
    QTest::newRow("born today") << "13122026" << QDate(2026, 12, 13) << "0";
    QTest::newRow("later this year") << "14122026" << QDate(2026, 12, 13) << "-1";
    QTest::newRow("empty keeps what was typed") << "" << QDate(2026, 12, 13) << "80";
    QTest::newRow("impossible date keeps it") << "31021950" << QDate(2026, 12, 13) << "80";
    QTest::newRow("no real date keeps it") << "99999999" << QDate(2026, 12, 13) << "80";
  }
  void age() {
    QFETCH(QString, birthDigits);
    QFETCH(QDate, today);
    QFETCH(QString, age);
    openWindow(today);
    QLineEdit *ageField = field("AgeEF");
    ageField->setText("80");
    typeDate(field("DateNaissanceEF"), birthDigits);
    ageField->setFocus();
    QCOMPARE(ageField->text(), age);
  }

  // The age field may get the focus just before the incomplete date of
  // birth takes it back: the age stays as it was.
  void ageOnIncompleteBirthDate() {
    QLineEdit *ageField = field("AgeEF");
    QLineEdit *birth = field("DateNaissanceEF");
    ageField->setText("80");
    typeDate(birth, "120319");
    ageField->setFocus();
    QCOMPARE(ageField->text(), QString("80"));
    settle();
    QCOMPARE(QApplication::focusWidget(), birth);
  }

  void footerVersionText() {
    QCOMPARE(window->form.controls.get<QLabel>("StaticText50")->text(),
             "Vordane v " + App::ShortVersion() + " - email : ");
  }

  void footerLinks_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("opened");
    QTest::newRow("version label: feedback, no blank after v")
        << "StaticText50"
        << "link: mailto:" VORDANE_FEEDBACK_MAIL "?subject=Vordane v" + App::ShortVersion();
    QTest::newRow("contact label: contact, one blank after v")
        << "StaticText49"
        << "link: mailto:" VORDANE_CONTACT_MAIL "?subject=Vordane v " + App::ShortVersion();
    QTest::newRow("web label: about window") << "StaticText48"
                                             << "modal: About_W";
    QTest::newRow("small logo: about window") << "Canvas1"
                                              << "modal: About_W";
  }
  void footerLinks() {
    QFETCH(QString, control);
    QFETCH(QString, opened);
    QTest::mousePress(window->control(control), Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(seams->log, QStringList{opened});
  }

  void helpLinkShowsOneHelpWindow() {
    QWidget *link = window->control("StaticText21");
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(3, 3));
    QPointer<Help_W> help = Help_W::live();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(Help_W::live(), help.data());
    help->hide();
    delete help.data();
  }

  void proMessageBeforeProPage() {
    window->form.controls.get<QPushButton>("PushButton1")->click();
    const QString message =
        QStringLiteral("message: Vordane Pro est une version évoluée d'Vordane qui vous permet "
                       "d'archiver les grilles GIR, faire des statistiques, ...\n\n"
                       "Un version démo gratuite est disponible sur le site ") +
        VORDANE_MAKER_HOST ".";
    QCOMPARE(seams->log, (QStringList{message, "link: " + proPage()}));
    QVERIFY(proPage().endsWith("/aggir/index.html#vordanepro"));
  }

  void smallLogoDrawnAtNaturalSize() {
    const QImage logo = yuvologo25();
    QVERIFY(!logo.isNull());
    const QImage shown = window->control("Canvas1")->grab().toImage();
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
             logo.convertToFormat(QImage::Format_RGB32));
  }
};

VORDANE_TEST_MAIN(TstWindow1Identity)
#include "tst_window1_identity.moc"
