/*
 * Drives the shared evaluation window to check its help windows. Hovering a variable label or the
 * place-of-life control opens a floating help window that shows the matching text, and its
 * position is measured from the evaluation window's content. Clicking a label opens the transfer
 * help, and the guide window is opened through `instance()`. `init` ticks the floating-help box
 * before each slot. `cleanup` closes every live help window and flushes deferred deletions, so
 * each slot starts with `live()` returning null.
 */
#include "nobutton.h"
#include "testmain.h"

#include "evaluation/window1.h"
#include "help/aidetransfert.h"
#include "help/help_w.h"
#include "help/helpflottant_w.h"
#include "help/helptexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEnterEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

void enter(QWidget *control) {
  // Local, scene and global positions are all (2, 2). `sendEvent` delivers the event at once, so
  // the control reacts as if hovered without moving the real pointer.
  QEnterEvent event(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
  QCoreApplication::sendEvent(control, &event);
}

void destroyClosed() {
  // Runs the pending `DeferredDelete` events now, so objects given to `deleteLater` are gone
  // before the test checks `live()`.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Where a window's content stands from the evaluation window's content.
QPoint fromGrid(const QWidget *window, const Window1 *evaluation) {
  // A top-level window's geometry is in screen coordinates. Subtracting the central widget's
  // global origin gives a place that is the same wherever the evaluation window stands.
  return window->geometry().topLeft() - evaluation->centralWidget()->mapToGlobal(QPoint(0, 0));
}

template <class T> int liveWindows() {
  int count = 0;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (qobject_cast<T *>(w) && w->isVisible())
      ++count;
  return count;
}

} // namespace

class TestHelpWindows : public QObject {
  Q_OBJECT

  Window1 *w = nullptr;

  QWidget *control(const QString &name) const {
    // "VariableST_5" becomes control "VariableST" with index 5. A name with no underscore, such as
    // "PatADomMD", is passed with index −1.
    QWidget *c = w->control(name.section(u'_', 0, 0),
                            name.contains(u'_') ? name.section(u'_', 1).toInt() : -1);
    return c;
  }

  // Moves the evaluation window and waits until its content has followed.
  void moveWindow(QPoint to) {
    // The offset from the window frame to the content is measured before the move, and
    // `QTRY_COMPARE` polls until the move has been applied.
    const QPoint content = w->centralWidget()->mapToGlobal(QPoint(0, 0)) - w->pos();
    w->move(to);
    QTRY_COMPARE(w->centralWidget()->mapToGlobal(QPoint(0, 0)), to + content);
  }

private slots:
  void initTestCase() {
    w = Window1::instance();
    QVERIFY2(w->AideFlottantCB() && w->PatADomMD(),
             "the evaluation window lacks its help controls");
    // Gives every slot the same starting position, the first of the two positions `floatingHelp`
    // uses.
    moveWindow(QPoint(311, 57));
  }

  void init() {
    // Fails early, naming the buttons, if an earlier slot left a mouse button pressed.
    QVERIFY2(noMouseButtonHeld(), heldMouseButtonsMessage().constData());
    w->AideFlottantCB()->setChecked(true);
  }

  void cleanup() {
    // The casts give the initializer list one element type.
    for (QWidget *window :
         {static_cast<QWidget *>(HelpFlottant_W::live()),
          static_cast<QWidget *>(AideTransfert::live()), static_cast<QWidget *>(Help_W::live())})
      if (window)
        window->close();
    destroyClosed();
    QVERIFY2(noMouseButtonHeld(), heldMouseButtonsMessage().constData());
  }

  void openFillsTheTables() {
    QCOMPARE(w->AideString, helpTexts());
    QCOMPARE(w->TitreString, lineTitles());
    QCOMPARE(w->AideString.size(), 17);
    QCOMPARE(w->TitreString.size(), 24);
    QVERIFY(w->AideFlottantCB()->text().contains(u"bulles d'aide"_s));
  }

  void floatingHelp_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QString>("text");
    const QStringList texts = helpTexts();
    QTest::newRow("1- Transferts") << u"VariableST_0"_s << QPoint(234, 263) << texts.at(0);
    QTest::newRow("6- Cuisine") << u"VariableST_5"_s << QPoint(232, 443) << texts.at(5);
    QTest::newRow("17- Cohérence") << u"VariableST_16"_s << QPoint(232, 703) << texts.at(16);
    QTest::newRow("place of life") << u"PatADomMD"_s << QPoint(200, 199) << placeOfLifeHelp();
  }

  // The place is taken from the evaluation window's content, wherever the
  // window stands on the screen.
  void floatingHelp() {
    QFETCH(QString, name);
    QFETCH(QPoint, place);
    QFETCH(QString, text);
    QWidget *hovered = control(name);
    QVERIFY(hovered);
    // The same expected place at two window positions shows that placement follows the content,
    // not the screen.
    for (const QPoint windowAt : {QPoint(311, 57), QPoint(20, 240)}) {
      moveWindow(windowAt);
      enter(hovered);
      QVERIFY(HelpFlottant_W::live());
      QCOMPARE(fromGrid(HelpFlottant_W::live(), w), place);
    }
    moveWindow(QPoint(311, 57));
    HelpFlottant_W *help = HelpFlottant_W::live();
    QVERIFY(help->isVisible());
    QCOMPARE(help->size(), QSize(447, 184));
    QCOMPARE(help->windowTitle(), u"Aide Flottante"_s);
    QCOMPARE(help->aideEF()->toPlainText(), text);
    QVERIFY(!help->aideEF()->isReadOnly());
  }

  void untickedChangesNothing() {
    // While the box is unticked, hovering opens nothing. Later in this slot, a window that is
    // already open keeps its place (that of `VariableST(2)`) and the text typed into it.
    w->AideFlottantCB()->setChecked(false);
    enter(w->VariableST(0));
    enter(w->PatADomMD());
    QVERIFY(!HelpFlottant_W::live());

    w->AideFlottantCB()->setChecked(true);
    enter(w->VariableST(2));
    HelpFlottant_W *help = HelpFlottant_W::live();
    help->aideEF()->setPlainText(u"typed"_s);
    w->AideFlottantCB()->setChecked(false);
    enter(w->VariableST(9));
    enter(w->PatADomMD());
    QCOMPARE(HelpFlottant_W::live(), help);
    QCOMPARE(fromGrid(help, w), QPoint(234, 303));
    QCOMPARE(help->aideEF()->toPlainText(), u"typed"_s);
  }

  void oneWindowForTwoEntries() {
    enter(w->VariableST(0));
    HelpFlottant_W *first = HelpFlottant_W::live();
    // The reused window keeps the size the user gave it, but its text and place switch to entry 9.
    first->resize(500, 300);
    first->aideEF()->setPlainText(u"typed"_s);
    enter(w->VariableST(9));
    QCOMPARE(HelpFlottant_W::live(), first);
    QCOMPARE(liveWindows<HelpFlottant_W>(), 1);
    QCOMPARE(first->aideEF()->toPlainText(), w->AideString.at(9));
    QCOMPARE(fromGrid(first, w), QPoint(232, 543));
    QCOMPARE(first->size(), QSize(500, 300));
    // The text area fills the window at any size.
    QCOMPARE(first->aideEF()->geometry(), QRect(0, 0, 500, 300));
  }

  void closedFloatingHelpComesBackAtDesignSize() {
    enter(w->VariableST(0));
    HelpFlottant_W::live()->resize(600, 400);
    HelpFlottant_W::live()->close();
    destroyClosed();
    QVERIFY(!HelpFlottant_W::live());
    // A window that was closed and destroyed is replaced by a new one at the design size 447 ×
    // 184, whatever size the old one had.
    enter(w->VariableST(15));
    QVERIFY(HelpFlottant_W::live());
    QCOMPARE(fromGrid(HelpFlottant_W::live(), w), QPoint(232, 663));
    QCOMPARE(HelpFlottant_W::live()->size(), QSize(447, 184));
  }

  void transfertsHelp() {
    QTest::mouseClick(w->VariableST(16), Qt::LeftButton);
    AideTransfert *help = AideTransfert::live();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->windowTitle(), u"Aide sur la variable Transfert"_s);
    QCOMPARE(help->size(), QSize(574, 274));
    auto *questions = help->form.controls.get<QLabel>(u"StaticText2"_s);
    QVERIFY(questions->text().startsWith(u"S : Sans avoir à lui dire"_s));
    QCOMPARE(questions->text().count(u"\n\n"_s), 3);
    QVERIFY(questions->text().endsWith(u"H : Chaque fois que cela est nécessaire et souhaité ?"_s));
    QCOMPARE(help->form.controls.get<QLabel>(u"StaticText1"_s)->text(),
             u"La personne fait seule ses tranferts"_s);

    // Any name brings the same window to the front, active.
    QTRY_COMPARE(QApplication::activeWindow(), help);
    w->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), w);
    QTest::mouseClick(w->VariableST(3), Qt::LeftButton);
    QCOMPARE(AideTransfert::live(), help);
    QCOMPARE(liveWindows<AideTransfert>(), 1);
    QTRY_COMPARE(QApplication::activeWindow(), help);

    // Growing the window by 100 × 100 grows the group box. The button keeps 200 px to the right
    // edge (674 − 474) and 140 px to the bottom (374 − 234).
    help->resize(674, 374);
    QCOMPARE(help->form.controls.get(u"GroupBox1"_s)->size(), QSize(634, 224));
    QCOMPARE(help->form.controls.get(u"PushButton1"_s)->pos(), QPoint(474, 234));

    help->form.controls.get<QPushButton>(u"PushButton1"_s)->click();
    destroyClosed();
    QVERIFY(!AideTransfert::live());
    QTest::mouseClick(w->VariableST(0), Qt::LeftButton);
    QVERIFY(AideTransfert::live());
    QCOMPARE(AideTransfert::live()->size(), QSize(574, 274));
  }

  void helpWindow() {
    // `instance()` returns the single guide window, and a second call returns the same pointer.
    Help_W *help = Help_W::instance();
    help->show();
    QCOMPARE(Help_W::instance(), help);
    QCOMPARE(liveWindows<Help_W>(), 1);
    QCOMPARE(help->windowTitle(), u"Aide Vordane"_s);
    QCOMPARE(help->size(), QSize(503, 589));
    auto *guide = help->form.controls.get<QPlainTextEdit>(u"EditField1"_s);
    QCOMPARE(guide->toPlainText(), userGuide());
    QVERIFY(guide->isReadOnly());
    // The guide is read-only, so typed keys leave its text unchanged.
    QTest::keyClicks(guide, u"abc"_s);
    QCOMPARE(guide->toPlainText(), userGuide());

    help->resize(603, 689);
    // After the resize the guide keeps 20 px margins at left and right (20 + 563 = 583, 603 − 583
    // = 20).
    QCOMPARE(guide->geometry(), QRect(20, 14, 563, 624));
    auto *fermer = help->form.controls.get<QPushButton>(u"PushButton1"_s);
    QCOMPARE(fermer->geometry(), QRect(514, 650, 69, 20));

    fermer->click();
    destroyClosed();
    QVERIFY(!Help_W::live());
    // After the old window is destroyed, `instance()` builds a new one at the design size.
    QCOMPARE(Help_W::instance()->size(), QSize(503, 589));
  }
};

VORDANE_TEST_MAIN(TestHelpWindows)
#include "tst_helpwindows.moc"
