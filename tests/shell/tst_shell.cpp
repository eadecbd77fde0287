#include "nobutton.h"
#include "testmain.h"

#include "childrun.h"

#include "config.h"
#include "evaluation/window1.h"
#include "shell/menubar1.h"
#include "shell/pagesetup.h"
#include "shell/window2.h"
#include "toolkit/seams.h"

#include "shell/preffiles.h"

#include <QAction>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdlib>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

// What /proc/<pid>/syscall says of the main thread of process `pid`: the
// number of the system call it is blocked in and its arguments, or "running".
// Empty when the file cannot be read: this kernel may not offer it, or this
// user may not trace the process.
QByteArray syscallOf(qint64 pid) {
  QFile call(QStringLiteral("/proc/%1/syscall").arg(pid));
  return call.open(QIODevice::ReadOnly) ? call.readAll() : QByteArray();
}

// Whether the main thread of process `pid` is blocked waiting for events
// (in poll or ppoll), as an event loop with nothing to do is.
bool waitsForEvents(qint64 pid) {
  bool ok = false;
  const long number = syscallOf(pid).split(' ').value(0).toLong(&ok);
  if (!ok)
    return false; // running, or gone
#ifdef SYS_poll
  if (number == SYS_poll)
    return true;
#endif
  return number == SYS_ppoll;
}

} // namespace

class FakeDialogs : public Dialogs {
public:
  int pageSetups = 0;
  bool confirm = true;
  QPageLayout::Orientation chosen = QPageLayout::Landscape;
  QPageLayout::Orientation seen = QPageLayout::Portrait;
  void messageBox(const QString &) override {}
  Button messageDialog(const MessageDialogRequest &) override { return Button::Action; }
  void showModal(QDialog *) override {}
  bool pageSetupDialog(QPrinter &printer) override {
    ++pageSetups;
    seen = printer.pageLayout().orientation();
    printer.setPageOrientation(chosen);
    return confirm;
  }
  bool printDialog(QPrinter &) override { return false; }
};

class TestShell : public QObject {
  Q_OBJECT

private:
  QFont m_font; // the application's font, as the tests start with it

  // Closes whatever is left so that each test starts with no window.
  void closeAll() {
    if (Window1 *w = Window1::live()) {
      w->close();
    }
    if (Window2 *f = Window2::live()) {
      f->hide();
      f->deleteLater();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

private slots:
  void initTestCase() {
    m_font = QApplication::font();
    App::instance()->Event_Open();
  }
  void init() { QVERIFY2(noMouseButtonHeld(), heldMouseButtonsMessage().constData()); }
  void cleanup() {
    closeAll();
    QApplication::setFont(m_font);
    QVERIFY2(noMouseButtonHeld(), heldMouseButtonsMessage().constData());
  }

  void menuTable_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<int>("role");
    const auto row = [](const char *name, const char *menu, const char *text, const char *shortcut,
                        QAction::MenuRole role) {
      QTest::newRow(name) << QString::fromUtf8(name) << QString::fromUtf8(menu)
                          << QString::fromUtf8(text) << QString::fromUtf8(shortcut) << int(role);
    };
    row("AproposdVordane", "FichierMenu", "A propos de Vordane", "", QAction::AboutRole);
    row("FichierMiseenpage", "FichierMenu", "Mise en page ...", "", QAction::NoRole);
    row("FileQuit", "FichierMenu", "Quitter", "Ctrl+Q", QAction::QuitRole);
    row("EditUndo", "EditionMenu", "Annuler", "Ctrl+Z", QAction::NoRole);
    row("UntitledMenu1", "EditionMenu", "", "", QAction::NoRole);
    row("EditCut", "EditionMenu", "Couper", "Ctrl+X", QAction::NoRole);
    row("EditCopy", "EditionMenu", "&Copier", "Ctrl+C", QAction::NoRole);
    row("EditPaste", "EditionMenu", "Coller", "Ctrl+V", QAction::NoRole);
    row("EditClear", "EditionMenu", "Effacer", "", QAction::NoRole);
    row("UntitledMenu0", "EditionMenu", "", "", QAction::NoRole);
    row("EditSelectAll", "EditionMenu", "Tout Sélectionner", "Ctrl+A", QAction::NoRole);
    row("EditionPréférences", "EditionMenu", "Préférences...", "", QAction::PreferencesRole);
  }

  void menuTable() {
    QFETCH(QString, name);
    QFETCH(QString, menu);
    QFETCH(QString, text);
    QFETCH(QString, shortcut);
    QFETCH(int, role);
    const QList<QMenu *> &menus = MenuBar1::instance()->menus();
    QCOMPARE(menus.size(), 2);
    QCOMPARE(menus[0]->title(), QStringLiteral("&Fichier"));
    QCOMPARE(menus[1]->title(), QStringLiteral("Edition"));
    QAction *item = MenuBar1::instance()->item(name);
    QVERIFY(item);
    QCOMPARE(item->parent()->objectName(), menu);
    QCOMPARE(item->text(), text);
    QCOMPARE(item->isSeparator(), text.isEmpty());
    QCOMPARE(item->shortcut(), QKeySequence(shortcut));
    QCOMPARE(int(item->menuRole()), role);
  }

  void menuItemsInOrder() {
    QStringList names;
    for (QMenu *menu : MenuBar1::instance()->menus())
      for (QAction *action : menu->actions())
        names << action->objectName();
    QCOMPARE(names, QStringList({"AproposdVordane", "FichierMiseenpage", "FileQuit", "EditUndo",
                                 "UntitledMenu1", "EditCut", "EditCopy", "EditPaste", "EditClear",
                                 "UntitledMenu0", "EditSelectAll",
                                 QString::fromUtf8("EditionPréférences")}));
  }

  void windowShowsTheSharedMenus() {
    Window1 *w = Window1::instance();
    QCOMPARE(Window1::instance(), w);
    QList<QAction *> shown = w->menuBar()->actions();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0], MenuBar1::instance()->menus()[0]->menuAction());
    QCOMPARE(shown[1], MenuBar1::instance()->menus()[1]->menuAction());
  }

  void windowDesign() {
    Window1 *w = Window1::instance();
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("Vordane : Logiciel gratuit de codage de la nouvelle "
                                              "grille AGGIR pour Mac, PC, et Linux"));
    QCOMPARE(w->centralWidget()->size(), QSize(672, 724));
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w->AideString.size() == 17 && w->TitreString.size() == 24);
  }

  // The close box, the "Quitter" button and the quit command all end with
  // the farewell window shown and no evaluation window left.
  void closingShowsFarewell_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("close box") << 0;
    QTest::newRow("Quitter button") << 1;
    QTest::newRow("quit command") << 2;
  }
  void closingShowsFarewell() {
    QFETCH(int, way);
    Window1 *w = Window1::instance();
    QPointer<Window1> guard(w);
    if (way == 0)
      w->close();
    else if (way == 1)
      w->QuitPB_Action(nullptr);
    else
      MenuBar1::instance()->item("FileQuit")->trigger();
    QVERIFY(!Window1::live());
    QVERIFY(Window2::live() && Window2::live()->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard);
    QVERIFY(!App::instance()->quitting());
  }

  void quitCommandWithoutEvaluationWindowKeepsFarewell() {
    Window1::instance()->close();
    Window2 *farewell = Window2::live();
    QVERIFY(farewell);
    MenuBar1::instance()->item("FileQuit")->trigger();
    QCOMPARE(Window2::live(), farewell);
    QVERIFY(farewell->isVisible());
    QVERIFY(!Window1::live());
    QVERIFY(!App::instance()->quitting());
  }

  void farewellText() {
    const QString text = Window2::instance()->form.controls.get<QLabel>("StaticText1")->text();
    QVERIFY2(text.startsWith("1- Pensez à retourner régulièrement sur le site de Vordane pour "
                             "télécharger la dernière version.\n\n"),
             qPrintable(text));
  }

  void farewellLinks() {
    struct Recorder : Links {
      QStringList urls;
      void ShowURL(const QString &url) override { urls << url; }
    } recorder;
    setLinks(&recorder);
    Window2 *farewell = Window2::instance();
    const QStringList labels = {"StaticText1", "StaticText5", "StaticText4", "StaticText6",
                                "StaticText2", "StaticText7", "StaticText8"};
    for (const QString &name : labels)
      QTest::mouseClick(farewell->form.controls.get(name), Qt::LeftButton);
    setLinks(nullptr);
    const QString site = QStringLiteral(VORDANE_MAKER_SITE);
    const QString halvetra = site + "/halvetra/", pro = site + "/aggir/index.html#vordanepro";
    QCOMPARE(recorder.urls, QStringList({halvetra, halvetra, halvetra, halvetra, pro, pro}));
  }

  // Each link of the farewell window shows the whole configured address,
  // from its designed left and top, inside the window. The window is built
  // with the application's font made as large as it takes for the address
  // to be wider than the link's designed width, so that only the widening
  // shows it whole.
  void farewellLinksShowTheWholeAddress_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QRect>("designed");
    QTest::newRow("Halvetra") << "StaticText4" << VORDANE_MAKER_SITE "/halvetra/"
                              << QRect(236, 295, 200, 19);
    QTest::newRow("Pro") << "StaticText7" << VORDANE_MAKER_SITE "/aggir/"
                         << QRect(240, 155, 200, 19);
  }
  void farewellLinksShowTheWholeAddress() {
    QFETCH(QString, name);
    QFETCH(QString, address);
    QFETCH(QRect, designed);
    QFont font = QApplication::font();
    font.setPixelSize(QFontInfo(font).pixelSize());
    QFont bold = font; // the links' font
    bold.setBold(true);
    while (QFontMetrics(bold).horizontalAdvance(address) <= designed.width()) {
      font.setPixelSize(font.pixelSize() + 1);
      bold.setPixelSize(font.pixelSize());
    }
    QApplication::setFont(font);
    Window2 *farewell = Window2::instance();
    auto *link = farewell->form.controls.get<QLabel>(name);
    QCOMPARE(link->text(), address);
    const int textWidth = link->fontMetrics().horizontalAdvance(address);
    QVERIFY2(textWidth > designed.width(), qPrintable(QString::number(textWidth)));
    const QRect placed = farewell->form.windowGeometry(link);
    QCOMPARE(placed.topLeft(), designed.topLeft());
    QCOMPARE(placed.height(), designed.height());
    QVERIFY2(placed.width() >= textWidth, qPrintable(QString::number(placed.width())));
    QVERIFY2(placed.right() < farewell->width(), qPrintable(QString::number(placed.right())));
    QCOMPARE(link->geometry(), placed);
  }

  void pageSetupCodecRoundTrip_data() {
    QTest::addColumn<QPageLayout>("layout");
    QTest::newRow("A4 portrait") << QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                QMarginsF(10, 20, 30, 40.5));
    QTest::newRow("Letter landscape")
        << QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0));
    QTest::newRow("custom size") << QPageLayout(QPageSize(QSizeF(300, 500), QPageSize::Point),
                                                QPageLayout::Portrait, QMarginsF(5, 5, 5, 5));
  }
  void pageSetupCodecRoundTrip() {
    QFETCH(QPageLayout, layout);
    QPageLayout decoded;
    QVERIFY(decodePageLayout(encodePageLayout(layout), decoded));
    QVERIFY(decoded.pageSize().isEquivalentTo(layout.pageSize()));
    QCOMPARE(decoded.orientation(), layout.orientation());
    QCOMPARE(decoded.margins(QPageLayout::Point), layout.margins(QPageLayout::Point));
  }

  void pageSetupCodecIgnoresUnreadableText() {
    for (const QString &text : {QString(), QStringLiteral("garbage"),
                                QStringLiteral("pagesetup 1;id:999;portrait;1,1,1,1"),
                                QStringLiteral("pagesetup 1;pt:-1x5;portrait;1,1,1,1"),
                                // Sides that would be written back as 0.00.
                                QStringLiteral("pagesetup 1;pt:0.004x5;portrait;1,1,1,1"),
                                QStringLiteral("pagesetup 1;pt:5x0.0049999;portrait;1,1,1,1"),
                                QStringLiteral("pagesetup 2;id:0;portrait;1,1,1,1"),
                                QStringLiteral("pagesetup 1;id:0;sideways;1,1,1,1")}) {
      QPrinter printer;
      printer.setPageOrientation(QPageLayout::Landscape);
      const QPageLayout before = printer.pageLayout();
      QVERIFY2(!restorePageSetup(text, printer), qPrintable(text));
      QVERIFY(printer.pageLayout().isEquivalentTo(before));
    }
  }

  // The smallest sides that are written back as more than 0.00 are read,
  // and so is what is written back.
  void pageSetupCodecSmallestSides() {
    for (const QString &text : {QStringLiteral("pagesetup 1;pt:0.005x5;portrait;0,0,0,0"),
                                QStringLiteral("pagesetup 1;pt:5x0.01;landscape;1,1,1,1")}) {
      QPageLayout decoded, again;
      QVERIFY2(decodePageLayout(text, decoded), qPrintable(text));
      QVERIFY2(decodePageLayout(encodePageLayout(decoded), again), qPrintable(text));
    }
  }

  // A confirmed page setup is kept; a cancelled one leaves it in force.
  void pageSetupCommand() {
    App *app = App::instance();
    FakeDialogs fake;
    setDialogs(&fake);
    app->gardermiseenpage.clear();
    QVERIFY(app->_FichierMiseenpage_Action());
    QVERIFY(!app->gardermiseenpage.isEmpty());
    const QString confirmed = app->gardermiseenpage;
    fake.confirm = false;
    fake.chosen = QPageLayout::Portrait;
    app->_FichierMiseenpage_Action();
    QCOMPARE(app->gardermiseenpage, confirmed);
    app->_FichierMiseenpage_Action();
    QCOMPARE(fake.seen, QPageLayout::Landscape); // the dialog starts from the saved setup
    setDialogs(nullptr);
  }

  // The farewell window's button and close box end the event loop, and the
  // program, with status 0; run in a child process, one way each.
  void farewellQuits_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("button") << QStringLiteral("button");
    QTest::newRow("close box") << QStringLiteral("close");
  }
  void farewellQuits() {
    QFETCH(QString, way);
    if (qEnvironmentVariableIsSet("VORDANE_QUIT_CHILD")) {
      QSKIP("child run");
    }
    const ChildRun run = runTestChild("quitChild", {{"VORDANE_QUIT_CHILD", way}});
    QCOMPARE(run.status, 0); // ended normally, with status 0
    QVERIFY2(run.output.contains("event loop ended with 0"), qPrintable(run.output));
  }

  void quitChild() {
    const QString way = qEnvironmentVariable("VORDANE_QUIT_CHILD");
    if (way.isEmpty())
      QSKIP("only run as a child of farewellQuits");
    Window1::instance()->close();
    Window2 *farewell = Window2::live();
    QTimer::singleShot(0, farewell, [farewell, way] {
      if (way == QLatin1String("button"))
        farewell->form.controls.get<QPushButton>("PushButton1")->click();
      else
        farewell->close();
      farewell->close(); // a second quit while quitting has no effect
    });
    const int status = App::instance()->exec();
    std::printf("event loop ended with %d\n", status);
    std::fflush(stdout);
    std::_Exit(status);
  }

  // A child that outlives its time, counted from its ready line, is killed,
  // and its run is a failure whatever it printed. The hanging child never
  // ends of itself: its crash exit is the kill's.
  void childKilledAtItsTimeFails() {
    if (qEnvironmentVariableIsSet("VORDANE_HANG_CHILD"))
      QSKIP("child run");
    const ChildRun run = runTestChild("hangChild", {{"VORDANE_HANG_CHILD", "1"}}, 500, "started");
    QVERIFY2(run.crashed, qPrintable(run.output));
    QCOMPARE(run.status, -1);
    QVERIFY2(run.output.contains("\nstarted\n"), qPrintable(run.output));
    QVERIFY2(run.output.endsWith("\n[not ended after 500 ms: killed]\n"), qPrintable(run.output));
  }

  void hangChild() {
    if (!qEnvironmentVariableIsSet("VORDANE_HANG_CHILD"))
      QSKIP("only run as a child of childKilledAtItsTimeFails");
    std::printf("started\n");
    std::fflush(stdout);
    for (;;)
      ::pause();
  }

  // The built program, started on a new account that has no configuration
  // folder yet, makes that folder for its owner only, writes its preference
  // file and keeps running.
  void programStartsOnAFreshAccount() {
    const QString program = qEnvironmentVariable("VORDANE_BIN");
    if (program.isEmpty())
      QSKIP("VORDANE_BIN not set");
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.remove("XDG_CONFIG_HOME");
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program);
    QVERIFY(process.waitForStarted());
    if (syscallOf(process.processId()).isEmpty()) {
      process.kill();
      process.waitForFinished();
      QSKIP("/proc/<pid>/syscall cannot be read here (not offered by this kernel, or tracing "
            "the program is not allowed): whether the program waits in its event loop cannot "
            "be seen");
    }
    const QString file = home.path() + "/.config/vordane.pref";
    QTRY_COMPARE_WITH_TIMEOUT(readAll(file), QByteArray("recherchemaj;oui\n"), 30000);
    QCOMPARE(process.state(), QProcess::Running);
    // The file is written before the event loop starts: once the program
    // waits there for events, it has not quit after writing.
    QTRY_VERIFY_WITH_TIMEOUT(
        waitsForEvents(process.processId()) || process.state() != QProcess::Running, 30000);
    QCOMPARE(process.state(), QProcess::Running);
    QCOMPARE(QFileInfo(home.path() + "/.config").permissions() & kAnyone, kOwnerOnly);
    process.kill();
    process.waitForFinished();
  }
};

VORDANE_TEST_MAIN(TestShell)
#include "tst_shell.moc"
