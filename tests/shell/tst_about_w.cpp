/*
 * Tests the about window through its factory and the controls its form names, with a
 * RecordingSeams object installed around each test so that opened links and modal calls land in a
 * log. init and cleanup check that no mouse button is held, replace the seams, and delete any
 * about window still live, so each test starts with none. About_W::instance() hands back the same
 * window while one lives, and About_W::live() turns null as soon as it closes. A closed window is
 * only destroyed once the deferred deletions are flushed by hand.
 */
#include "nobutton.h"
#include "recordingseams.h"
#include "testmain.h"

#include "config.h"
#include "shell/about_w.h"
#include "shell/app.h"
#include "shell/links.h"
#include "shell/logos.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <memory>
#include <utility>

class TstAboutW : public QObject {
  Q_OBJECT

  std::unique_ptr<RecordingSeams> seams;

  // Looks a control up by the name the form gives it; callers cast the QWidget to the type they
  // expect.
  static QWidget *control(About_W *w, const char *name) { return w->form.controls.get(name); }

  // Shows a new about window, active, as the modal call would; nullptr when
  // it does not become active in time.
  static About_W *showAbout() {
    About_W *w = About_W::instance();
    w->show();
    // Showing does not itself make the window active, so activation is asked for;
    // qWaitForWindowActive gives false when its timeout ends, and the caller must check for
    // nullptr.
    QApplication::setActiveWindow(w);
    return QTest::qWaitForWindowActive(w) ? w : nullptr;
  }

  // A closed window is destroyed only when its posted DeferredDelete event is handled; sending
  // those events now lets a QPointer to it turn null within the test.
  static void dropDeleted() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private slots:
  void init() {
    // A button left held by an earlier test would change how the presses below are read; the
    // message names the held buttons.
    QVERIFY2(noMouseButtonHeld(), heldMouseButtonsMessage().constData());
    seams = std::make_unique<RecordingSeams>();
  }
  void cleanup() {
    delete About_W::live();
    // The seams are reset only after the window is gone, which puts the dialogs, links and clock
    // back to none.
    seams.reset();
    QVERIFY2(noMouseButtonHeld(), heldMouseButtonsMessage().constData());
  }

  void windowProperties() {
    About_W *w = About_W::instance();
    QCOMPARE(w->windowTitle(), QString("A propos de ..."));
    // A fixed size of 510 by 245, with equal minimum and maximum, means the window cannot be
    // resized.
    QCOMPARE(w->size(), QSize(510, 245));
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QCOMPARE(w->windowModality(), Qt::ApplicationModal);
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
  }

  void versionLabelFilledInEveryNewWindow() {
    const QString version = "Vordane v " + App::ShortVersion();
    QPointer<About_W> first = About_W::instance();
    QCOMPARE(qobject_cast<QLabel *>(control(first, "StaticText2"))->text(), version);
    // A second call while the first window lives gives that same window back, not a new one.
    QCOMPARE(About_W::instance(), first.data());
    first->close();
    dropDeleted();
    QVERIFY(!first);
    // The first window is deleted now, so this call builds a fresh window, and its label must be
    // filled again.
    About_W *second = About_W::instance();
    QCOMPARE(qobject_cast<QLabel *>(control(second, "StaticText2"))->text(), version);
  }

  void logoAndVersionOpenTheSite() {
    About_W *w = showAbout();
    QVERIFY(w);
    QStringList onLastPress; // the log as the last press leaves it, before its release
    // Three presses: the logo at (10,10), the version label at (5,5), then the logo again. Each
    // press opens the site once, so the copy taken after the last press holds three links.
    for (const auto &[name, at] :
         {std::pair{"Canvas1", QPoint(10, 10)}, std::pair{"StaticText2", QPoint(5, 5)},
          std::pair{"Canvas1", QPoint(10, 10)}}) {
      QTest::mousePress(control(w, name), Qt::LeftButton, {}, at);
      onLastPress = seams->log;
      QTest::mouseRelease(control(w, name), Qt::LeftButton, {}, at);
    }
    const QString site = "link: " + makerSite();
    QCOMPARE(onLastPress, (QStringList{site, site, site}));
    QCOMPARE(seams->log, onLastPress); // the releases open nothing
    // Opening the site neither closes nor replaces the window.
    QCOMPARE(About_W::live(), w);
    QVERIFY(w->isVisible());
  }

  void presentationIsReadOnly() {
    About_W *w = showAbout();
    QVERIFY(w);
    auto *text = qobject_cast<QPlainTextEdit *>(control(w, "EditField1"));
    QVERIFY(text->isReadOnly());
    QVERIFY(text->toPlainText().contains(VORDANE_CONTACT_MAIL));
    const QString before = text->toPlainText();
    // Neither the click nor the typing changes the read-only text, and nothing is logged.
    QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::keyClicks(text, "abc");
    QCOMPARE(text->toPlainText(), before);
    QVERIFY(seams->log.isEmpty());
  }

  void largeLogoDrawnAtNaturalSize() {
    const QImage logo = yuvologo();
    QVERIFY(!logo.isNull());
    // The grab has the canvas's size and pixels, so comparing it in one common format fails if the
    // logo is scaled, cut or placed in a canvas of another size.
    const QImage shown = control(About_W::instance(), "Canvas1")->grab().toImage();
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
             logo.convertToFormat(QImage::Format_RGB32));
  }

  // The number picks the branch of the switch below: 0 clicks PushButton1, 1 presses Return in the
  // text, 2 closes the window, 3 presses Escape.
  void closingDestroysTheWindow_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("Fermer") << 0;
    QTest::newRow("Return in the text") << 1;
    QTest::newRow("close box") << 2;
    QTest::newRow("Escape") << 3;
  }
  void closingDestroysTheWindow() {
    QFETCH(int, how);
    QPointer<About_W> w = showAbout();
    QVERIFY(w);
    auto *text = control(w, "EditField1");
    // Return and Escape are sent to the text, so it must hold the focus when the window shows.
    QCOMPARE(QApplication::focusWidget(), text); // the text takes the focus
    switch (how) {
    case 0:
      qobject_cast<QPushButton *>(control(w, "PushButton1"))->click();
      break;
    case 1:
      QTest::keyClick(text, Qt::Key_Return);
      break;
    case 2:
      w->close();
      break;
    default:
      QTest::keyClick(text, Qt::Key_Escape);
      break;
    }
    // live() is null as soon as the window closes, before the deferred delete; the QPointer only
    // turns null after dropDeleted.
    QVERIFY(!About_W::live());
    dropDeleted();
    QVERIFY(!w);
  }

  void aboutMenuCommandShowsItModally() {
    // With modalStaysOpen left false, showModal logs the class name and closes the window at once,
    // so the command does not block the test.
    QVERIFY(App::instance()->_AproposdVordane_Action());
    QCOMPARE(seams->log, QStringList{"modal: About_W"});
  }
};

VORDANE_TEST_MAIN(TstAboutW)
#include "tst_about_w.moc"
