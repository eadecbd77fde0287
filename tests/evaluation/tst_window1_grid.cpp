/*
 * Drives the evaluation window's grid of 24 lines by clicking its check boxes, and checks how each
 * click spreads: to the line's other boxes, the line code, the variable code, the GIR label and
 * the verification button. A fake dialogs object answers the three-adverb question with a chosen
 * button and records every request, and a fixed clock fixes the evaluation date. One window serves
 * all tests; init resets the boxes, codes, GIR and place of life with signals blocked, so no
 * handler runs and each test starts from an empty grid at home. Helpers spell a line's six boxes
 * with the letters NSTCHP.
 */
#include "evaluation/window1.h"
#include "nobutton.h"
#include "testmain.h"
#include "toolkit/seams.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

namespace {

// Answers every message dialog with `answer` and records what was asked.
class FakeDialogs : public Dialogs {
public:
  // The button that every messageDialog call returns; a test sets it before the click that asks.
  Button answer = Button::Action;
  // Every request in the order asked, so tests can count the questions and read their texts and
  // buttons.
  QList<MessageDialogRequest> asked;
  QStringList messages;

  // Collects plain messages, such as the error reported when Annuler is answered.
  void messageBox(const QString &text) override { messages << text; }
  Button messageDialog(const MessageDialogRequest &request) override {
    asked << request;
    return answer;
  }
  void showModal(QDialog *) override {}
  bool pageSetupDialog(QPrinter &) override { return false; }
  bool printDialog(QPrinter &) override { return false; }
};

class FixedClock : public Clock {
public:
  // A fixed instant, so the evaluation date written by a new grid is known: 07/03/2026.
  QDateTime now() const override { return QDateTime(QDate(2026, 3, 7), QTime(9, 5)); }
};

// Identity fields that newGrid fills before pressing the new-grid button.
const char *const kIdentity[] = {"NomEF",      "PrenomEF",        "DossierEF", "AdresseEF",
                                 "DateEvalEF", "DateNaissanceEF", "AgeEF",     "EvaluateurEF"};

// Lines that the institution preset sets to the no-problem box; kInstitutionVariables lists the
// variables the tests then expect at A.
const QList<int> kInstitutionLines = {9, 12, 13, 16, 17, 18, 19};
const QList<int> kInstitutionVariables = {5, 7, 8, 11, 12, 13, 14};

} // namespace

class TestWindow1Grid : public QObject {
  Q_OBJECT

  FakeDialogs m_dialogs;
  FixedClock m_clock;
  Window1 *w = nullptr;

  // The order matters: index k matches letter k of NSTCHP, which boxes() and click() rely on.
  QList<QCheckBox *> lineBoxes(int i) const {
    return {w->nefaitpascb(i),    w->spontanementcb(i),   w->totalementcb(i),
            w->correctementcb(i), w->habituellementcb(i), w->aucunpbcb(i)};
  }

  // The six boxes of line i as "NSTCHP", '.' for an unchecked box.
  QString boxes(int i) const {
    const QString letters = QStringLiteral("NSTCHP");
    QString result;
    const QList<QCheckBox *> all = lineBoxes(i);
    for (int k = 0; k < 6; ++k)
      result += all[k]->isChecked() ? letters[k] : QLatin1Char('.');
    return result;
  }

  // Clicks the boxes of line i named by their letters, in the order given.
  void click(int i, const QString &letters) {
    // Each letter is a real click, so the toggled handlers run and finish before the next letter
    // is clicked, as with a user's clicks.
    for (const QChar letter : letters)
      lineBoxes(i)[QStringLiteral("NSTCHP").indexOf(letter)]->click();
  }

  QString code(int i) const { return w->nivo1ST(i)->text(); }
  QString variableCode(int v) const { return w->nivo2ST(v)->text(); }
  QString gir() const { return w->GIRST()->text(); }
  // isHidden reads the button's own hidden flag, while isVisible would also depend on the window
  // being shown.
  bool verifyShown() const { return !w->VerifCodagePB()->isHidden(); }

  // Every box of the grid, as boxes() shows each line.
  QStringList allBoxes() const {
    QStringList all;
    for (int i = 0; i < 24; ++i)
      all << boxes(i);
    return all;
  }

  // Turns the wheel one notch (`delta` 120 up, -120 down) over the middle of
  // `control`, as the window system delivers it.
  static void turnWheel(QWidget *control, int delta) {
    // One notch of angle delta with no pixel delta; the event is marked spontaneous so the combo
    // box treats it as coming from the window system and not as sent by code.
    const QPointF at = QRectF(control->rect()).center();
    QWheelEvent event(at, control->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    // Sent through the application's notify so that event filters see it as they would see a real
    // wheel turn.
    qApp->notify(control, &event);
  }

  // Answers every line with its code: "A" the no-problem box, "B" one
  // adverb, "C" the does-not-do box.
  void answerAll(const QString &codes) {
    // Code A clicks P, code B clicks S (one adverb), any other code clicks N; the string must have
    // at least 24 characters.
    for (int i = 0; i < 24; ++i)
      click(i, codes[i] == 'A' ? "P" : codes[i] == 'B' ? "S" : "N");
  }

private slots:
  void initTestCase() {
    setDialogs(&m_dialogs);
    setAppClock(&m_clock);
    // A single window shared by all tests; the first call to instance() creates it.
    w = Window1::instance();
    // The Open handlers blank the design texts of the code labels.
    QCOMPARE(gir(), QString());
    for (int i = 0; i < 24; ++i)
      QCOMPARE(code(i), QString());
    for (int v = 0; v < 17; ++v)
      QCOMPARE(variableCode(v), QString());
  }

  void cleanupTestCase() {
    setDialogs(nullptr);
    setAppClock(nullptr);
  }

  // Every test starts from an empty grid at home, without running handlers.
  void init() {
    QVERIFY2(noMouseButtonHeld(), heldMouseButtonsMessage().constData());
    for (int i = 0; i < 24; ++i) {
      for (QCheckBox *box : lineBoxes(i)) {
        // Blocking signals stops the toggled handlers from recoding the line while boxes are
        // cleared, which is why the code labels are then cleared by hand.
        const QSignalBlocker blocker(box);
        box->setChecked(false);
      }
      w->nivo1ST(i)->clear();
    }
    for (int v = 0; v < 17; ++v)
      w->nivo2ST(v)->clear();
    w->GIRST()->clear();
    w->VerifCodagePB()->setVisible(false);
    // Blocked as well, so returning to home does not run the handler that empties the institution
    // lines.
    const QSignalBlocker blocker(w->PatADomMD());
    w->PatADomMD()->setCurrentIndex(0);
    // A fresh FakeDialogs drops the previous test's records and restores the Oui answer.
    m_dialogs = FakeDialogs();
  }
  void cleanup() { QVERIFY2(noMouseButtonHeld(), heldMouseButtonsMessage().constData()); }

  void doesNotDoChecksTheFourAdverbsSilently_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("order");
    QTest::newRow("empty line") << ""
                                << "STCH";
    QTest::newRow("no-problem checked") << "P"
                                        << "STCH";
    QTest::newRow("two adverbs") << "ST"
                                 << "CH";
  }
  void doesNotDoChecksTheFourAdverbsSilently() {
    QFETCH(QString, before);
    QFETCH(QString, order);
    click(4, before);
    QString toggled;
    QList<QMetaObject::Connection> connections;
    // Records which adverb boxes toggle, and in what order, while N is clicked: boxes already
    // checked do not toggle, so after S T only C and H appear.
    for (int k = 1; k <= 4; ++k)
      connections << connect(lineBoxes(4)[k], &QCheckBox::toggled, this,
                             [&toggled, k] { toggled += QStringLiteral("NSTCHP")[k]; });
    click(4, "N");
    for (const auto &c : connections)
      disconnect(c);
    QCOMPARE(toggled, order);
    QCOMPARE(boxes(4), QString("NSTCH."));
    QCOMPARE(code(4), QString("C"));
    QVERIFY(m_dialogs.asked.isEmpty());
    QVERIFY(!w->PasCheck3Adv);

    // Unchecking the does-not-do box changes no other box.
    click(4, "N");
    QCOMPARE(boxes(4), QString(".STCH."));
    QCOMPARE(code(4), QString("C"));
  }

  void uncheckingAnAdverbUnchecksDoesNotDo() {
    // N checks all four adverbs; unchecking T then clears N, and the three adverbs left give code
    // B without asking.
    click(7, "N");
    click(7, "T");
    QCOMPARE(boxes(7), QString(".S.CH."));
    QCOMPARE(code(7), QString("B"));
    QVERIFY(m_dialogs.asked.isEmpty());
  }

  void thirdAdverbAsks() {
    // Two adverbs ask nothing; the question comes only when a click checks a third.
    click(0, "ST");
    QVERIFY(m_dialogs.asked.isEmpty());
    m_dialogs.answer = Dialogs::Button::Action;
    click(0, "C");
    QCOMPARE(m_dialogs.asked.size(), 1);
    const MessageDialogRequest &q = m_dialogs.asked.first();
    QCOMPARE(q.message, QString("Vous avez coché TROIS ADVERBES pour cette variable...\n"
                                "Confirmez-vous qu'il ne s'agit pas d'une situation où il faut "
                                "tout faire à la place, tout 'faire faire' ou tout refaire à "
                                "chaque fois ?"));
    QCOMPARE(q.explanation, QString("Si vous choisissez NON, les cases seront décochées. "));
    QCOMPARE(q.actionButton, QString("Oui"));
    QCOMPARE(q.alternateButton, QString("Non"));
    QVERIFY(q.cancelButton.isEmpty());
    QCOMPARE(q.icon, MessageDialogRequest::Icon::Caution);
    // "Oui" keeps the three adverbs.
    QCOMPARE(boxes(0), QString(".STC.."));
    QCOMPARE(code(0), QString("B"));

    // The fourth asks nothing.
    click(0, "H");
    QCOMPARE(m_dialogs.asked.size(), 1);
    QCOMPARE(code(0), QString("C"));

    // Back to three by unchecking asks nothing; reaching three again asks.
    click(0, "H");
    QCOMPARE(m_dialogs.asked.size(), 1);
    // Unchecking and then checking T again brings the count back to three by a check, which asks a
    // second time.
    click(0, "T");
    click(0, "T");
    QCOMPARE(m_dialogs.asked.size(), 2);
  }

  void answerNoUnchecksTheFourAdverbs_data() {
    QTest::addColumn<QString>("confirmed"); // clicked while the answer is "Oui"
    QTest::addColumn<QString>("clicks");    // then clicked with "Non"
    QTest::newRow("S T then C") << ""
                                << "STC";
    QTest::newRow("H S then C") << ""
                                << "HSC";
    QTest::newRow("after Oui, T taken back and checked again") << "STCT"
                                                               << "T";
  }
  void answerNoUnchecksTheFourAdverbs() {
    QFETCH(QString, confirmed);
    QFETCH(QString, clicks);
    // Toilette: its first line coded, its second line answered here.
    click(2, "P");
    // Boxes clicked under Oui keep their adverbs; those then clicked under Non bring the count to
    // three, and the answer clears all of the line's boxes.
    m_dialogs.answer = Dialogs::Button::Action;
    click(3, confirmed);
    m_dialogs.answer = Dialogs::Button::Alternate;
    click(3, clicks);
    // One question each time three is reached by a check: in the third row STC asks once and the
    // final T asks again.
    QCOMPARE(m_dialogs.asked.size(), confirmed.isEmpty() ? 1 : 2);
    QCOMPARE(boxes(3), QString("......"));
    QCOMPARE(code(3), QString());
    QCOMPARE(variableCode(2), QString());
    QCOMPARE(gir(), QString());
  }

  // Only "Non" unchecks the adverbs; closing the question without an answer
  // leaves the line as the evaluator ticked it.
  void answerToTheQuestion_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("boxes");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("Oui") << int(Dialogs::Button::Action) << ".S.CH."
                         << "B" << QStringList();
    QTest::newRow("Non") << int(Dialogs::Button::Alternate) << "......"
                         << "" << QStringList();
    // The question offers no Annuler button, so that answer is reported by a message and leaves
    // the line as ticked.
    QTest::newRow("Annuler") << int(Dialogs::Button::Cancel) << ".S.CH."
                             << "B"
                             << QStringList{"Err du logiciel, le clic sur Annuler n'est pas "
                                            "possible"};
    QTest::newRow("dismissed") << int(Dialogs::Button::Dismissed) << ".S.CH."
                               << "B" << QStringList();
  }
  void answerToTheQuestion() {
    QFETCH(int, answer);
    QFETCH(QString, boxes);
    QFETCH(QString, code);
    QFETCH(QStringList, messages);
    // The button is stored in the data table as an int and cast back here.
    m_dialogs.answer = Dialogs::Button(answer);
    click(5, "SCH");
    QCOMPARE(m_dialogs.asked.size(), 1);
    QCOMPARE(this->boxes(5), boxes);
    QCOMPARE(this->code(5), code);
    QCOMPARE(m_dialogs.messages, messages);
  }

  void noProblemBox() {
    click(10, "ST");
    click(10, "P");
    QCOMPARE(boxes(10), QString(".....P"));
    QCOMPARE(code(10), QString("A"));
    click(11, "NP");
    QCOMPARE(boxes(11), QString(".....P"));
    QCOMPARE(variableCode(6), QString("A"));
    // Unchecking it leaves the line with no box checked.
    click(11, "P");
    QCOMPARE(boxes(11), QString("......"));
    QCOMPARE(code(11), QString());
    QCOMPARE(variableCode(6), QString());
    // Any adverb unchecks it.
    click(10, "H");
    QCOMPARE(boxes(10), QString("....H."));
    QCOMPARE(code(10), QString("B"));
    QVERIFY(m_dialogs.asked.isEmpty());
  }

  // A box recomputes its line, its variable and the GIR, and nothing else.
  void onlyTheVariableOfTheLineIsRecomputed() {
    click(2, "P");
    // Variable 5 is set to C by hand; it stays C only if the click recomputes nothing but the
    // variable of its own line.
    w->nivo2ST(5)->setText("C");
    click(3, "N");
    QCOMPARE(code(3), QString("C"));
    QCOMPARE(variableCode(2), QString("B"));
    QCOMPARE(variableCode(5), QString("C"));
    for (int i = 0; i < 24; ++i)
      if (i != 2 && i != 3)
        QCOMPARE(code(i), QString());
    // A line left blank leaves its variable blank.
    click(6, "P");
    click(8, "P");
    QCOMPARE(variableCode(4), QString());
    click(7, "P");
    QCOMPARE(variableCode(4), QString("A"));
  }

  void girFollowsTheGrid() {
    // An all-A grid gives GIR 6 with letter A and shows the verification button.
    answerAll(QString(24, 'A'));
    QCOMPARE(gir(), QString("6A"));
    QVERIFY(verifyShown());

    // Toilette "B": GIR 5, with the letter of Déplacements extérieurs and
    // Alerter.
    click(2, "S");
    QCOMPARE(variableCode(2), QString("B"));
    QCOMPARE(gir(), QString("5A"));
    click(15, "S");
    QCOMPARE(gir(), QString("5B"));
    click(14, "N");
    QCOMPARE(gir(), QString("5C"));
    // Habillage "B" as well: GIR 4, no letter.
    click(6, "S");
    QCOMPARE(gir(), QString("4"));
    QVERIFY(verifyShown());

    // One line of a non-discriminant variable taken back empties the GIR.
    click(19, "P");
    QCOMPARE(variableCode(14), QString());
    // An incomplete grid has no GIR, and the verification button hides with it.
    QCOMPARE(gir(), QString());
    QVERIFY(!verifyShown());
  }

  void girOfAllC() {
    // Every line at C gives GIR 1, and N clicks never ask the three-adverb question.
    answerAll(QString(24, 'C'));
    QCOMPARE(gir(), QString("1"));
    QVERIFY(verifyShown());
    QVERIFY(m_dialogs.asked.isEmpty());
  }

  void institutionPreset() {
    click(9, "N");  // replaced by the preset
    click(14, "N"); // Alerter and Déplacements extérieurs are never touched
    click(15, "S");
    // Choosing the institution row runs the preset: the seven lines get only the P box and code A,
    // whatever they held before.
    w->PatADomMD()->setCurrentIndex(1);
    for (int i : kInstitutionLines) {
      QCOMPARE(boxes(i), QString(".....P"));
      QCOMPARE(code(i), QString("A"));
    }
    for (int v : kInstitutionVariables)
      QCOMPARE(variableCode(v), QString("A"));
    QCOMPARE(boxes(14), QString("NSTCH."));
    QCOMPARE(boxes(15), QString(".S...."));
    // The GIR stays empty because the other lines are still blank.
    QCOMPARE(gir(), QString());
    QVERIFY(m_dialogs.asked.isEmpty());

    // Back home: the seven lines are emptied, whatever they held.
    click(12, "SH");
    w->PatADomMD()->setCurrentIndex(0);
    for (int i : kInstitutionLines) {
      QCOMPARE(boxes(i), QString("......"));
      QCOMPARE(code(i), QString());
    }
    for (int v : kInstitutionVariables)
      QCOMPARE(variableCode(v), QString());
    QCOMPARE(boxes(14), QString("NSTCH."));
    QCOMPARE(boxes(15), QString(".S...."));
    QCOMPARE(code(14), QString("C"));
    QCOMPARE(code(15), QString("B"));
  }

  // The wheel over the closed place-of-life popup neither changes its row,
  // and so the grid, nor takes the focus; the arrow keys still choose.
  void wheelOverThePlaceOfLife_data() {
    QTest::addColumn<int>("place");
    QTest::addColumn<bool>("focused");
    for (const int place : {0, 1})
      for (const bool focused : {true, false})
        QTest::newRow(QByteArray(place ? "in an institution" : "at home") +
                      (focused ? ", focused" : ", not focused"))
            << place << focused;
  }
  void wheelOverThePlaceOfLife() {
    QFETCH(int, place);
    QFETCH(bool, focused);
    // The window must be active so that setFocus really moves the focus that the test reads back.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->PatADomMD()->setCurrentIndex(place);
    answerAll(QString(24, 'C'));
    const QStringList before = allBoxes();
    QWidget *focus = focused ? static_cast<QWidget *>(w->PatADomMD()) : w->field("DossierEF");
    focus->setFocus();
    // The notches go up and down and add up to zero; any change would show in the index or in the
    // boxes.
    for (const int delta : {120, -120, -120, 120, 120})
      turnWheel(w->PatADomMD(), delta);
    QCOMPARE(w->PatADomMD()->currentIndex(), place);
    QCOMPARE(allBoxes(), before);
    QCOMPARE(QApplication::focusWidget(), focus);

    w->PatADomMD()->setFocus();
    // The keyboard still changes the row: Down goes from home to institution, Up goes back.
    QTest::keyClick(w->PatADomMD(), place ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(w->PatADomMD()->currentIndex(), 1 - place);
    QCOMPARE(boxes(9), place ? QString("......") : QString(".....P"));
  }

  void homeEmptiesACompleteGrid() {
    answerAll(QString(24, 'B'));
    QVERIFY(!gir().isEmpty());
    // Institution keeps a GIR, since the preset lines get A and the other lines stay B.
    w->PatADomMD()->setCurrentIndex(1);
    QVERIFY(!gir().isEmpty());
    w->PatADomMD()->setCurrentIndex(0);
    // Home empties the seven preset lines, so the grid becomes incomplete and the GIR goes blank.
    QCOMPARE(gir(), QString());
    QVERIFY(!verifyShown());
    for (int i = 0; i < 24; ++i) {
      const bool preset = kInstitutionLines.contains(i);
      QCOMPARE(boxes(i), preset ? QString("......") : QString(".S...."));
    }
  }

  void newGrid_data() {
    QTest::addColumn<int>("place");
    QTest::newRow("at home") << 0;
    QTest::newRow("in an institution") << 1;
  }
  void newGrid() {
    QFETCH(int, place);
    for (const char *name : kIdentity)
      w->field(name)->setText("12/04/1931");
    w->field("EvaluateurEF")->setText("Martin");
    w->AideFlottantCB()->setChecked(true);
    w->PatADomMD()->setCurrentIndex(place);
    // A mixed grid, so that a GIR and the verification button exist before the reset.
    answerAll(QString("CCBBAACCBBABBCCABCCBBCCA"));
    QVERIFY(verifyShown());
    // The focus is moved away first, so that the reset's move of focus to NomEF can be seen.
    w->field("AdresseEF")->setFocus();

    qobject_cast<QPushButton *>(w->control("newGrillePB"))->click();

    QVERIFY(m_dialogs.asked.isEmpty());
    QVERIFY(m_dialogs.messages.isEmpty());
    for (const char *name :
         {"NomEF", "PrenomEF", "DossierEF", "AdresseEF", "DateNaissanceEF", "AgeEF"}) {
      QString text = w->field(name)->text();
      text.remove('/'); // the separators of a date mask stay
      QCOMPARE(text, QString());
    }
    // The evaluation date is reset from the fixed clock, day first, while the evaluator, the help
    // switch and the place of life are kept.
    QCOMPARE(w->field("DateEvalEF")->text(), QString("07/03/2026"));
    QCOMPARE(w->field("EvaluateurEF")->text(), QString("Martin"));
    QVERIFY(w->AideFlottantCB()->isChecked());
    QCOMPARE(w->PatADomMD()->currentIndex(), place);

    for (int i = 0; i < 24; ++i) {
      // In an institution the new grid is preset again: the seven lines at P with code A, and
      // their variables at A.
      const bool preset = place == 1 && kInstitutionLines.contains(i);
      QCOMPARE(boxes(i), preset ? QString(".....P") : QString("......"));
      QCOMPARE(code(i), preset ? QString("A") : QString());
    }
    for (int v = 0; v < 17; ++v) {
      const bool preset = place == 1 && kInstitutionVariables.contains(v);
      QCOMPARE(variableCode(v), preset ? QString("A") : QString());
    }
    QCOMPARE(gir(), QString());
    QVERIFY(!verifyShown());
    QCOMPARE(w->focusWidget(), w->field("NomEF"));
    // Turned off again because init does not reset the help switch.
    w->AideFlottantCB()->setChecked(false);
  }
};

VORDANE_TEST_MAIN(TestWindow1Grid)
#include "tst_window1_grid.moc"
