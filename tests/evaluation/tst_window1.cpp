#include "nobutton.h"
#include "testmain.h"

#include "config.h"
#include "evaluation/window1.h"
#include "toolkit/seams.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

// Answers every dialog at once.
class SilentDialogs : public Dialogs {
public:
  void messageBox(const QString &) override {}
  Button messageDialog(const MessageDialogRequest &) override { return Button::Action; }
  void showModal(QDialog *) override {}
  bool pageSetupDialog(QPrinter &) override { return false; }
  bool printDialog(QPrinter &) override { return false; }
};

// The evaluation window as built from its control table.
class TestWindow1 : public QObject {
  Q_OBJECT

  Window1 *w = nullptr;
  SilentDialogs silent;

  QWidget *content() const { return w->centralWidget(); }

  // The control that Tab reaches from `from`.
  static QWidget *nextTabStop(QWidget *from) {
    QWidget *next = from->nextInFocusChain();
    while (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisible())
      next = next->nextInFocusChain();
    return next;
  }

private slots:
  void initTestCase() { setDialogs(&silent); }
  void cleanupTestCase() { setDialogs(nullptr); }
  // The live window, or a new one where a test dropped it.
  void init() {
    QVERIFY2(noMouseButtonHeld(), heldMouseButtonsMessage().constData());
    w = Window1::instance();
  }
  void cleanup() { QVERIFY2(noMouseButtonHeld(), heldMouseButtonsMessage().constData()); }

  void controlsAndNames() {
    const QList<QWidget *> &all = w->form.controls.creationOrder();
    QCOMPARE(all.size(), 276);
    QCOMPARE(w->form.controls.nameCount(), 83);
    const struct {
      const char *name;
      int count;
    } arrays[] = {{"VariableST", 17},   {"nefaitpascb", 24},    {"spontanementcb", 24},
                  {"totalementcb", 24}, {"correctementcb", 24}, {"habituellementcb", 24},
                  {"aucunpbcb", 24},    {"nivo1ST", 24},        {"nivo2ST", 17}};
    QSet<QWidget *> elements;
    for (const auto &array : arrays) {
      for (int i = 0; i < array.count; ++i) {
        QWidget *element = w->control(array.name, i);
        QVERIFY2(element, array.name);
        QCOMPARE(w->form.Index(element), i);
        QCOMPARE(element->objectName(), QStringLiteral("%1_%2").arg(array.name).arg(i));
        QVERIFY(!elements.contains(element));
        elements.insert(element);
      }
      QVERIFY(!w->control(array.name, array.count));
    }
    QCOMPARE(elements.size(), 202);
  }

  // The typed accessors give the controls of those names, and nothing past
  // the ends of an array.
  void typedAccessors() {
    using Accessor = QWidget *(*)(const Window1 *, int);
    const struct {
      const char *name;
      int count;
      Accessor get;
    } arrays[] = {
        {"nefaitpascb", 24, [](const Window1 *w, int i) -> QWidget * { return w->nefaitpascb(i); }},
        {"spontanementcb", 24,
         [](const Window1 *w, int i) -> QWidget * { return w->spontanementcb(i); }},
        {"totalementcb", 24,
         [](const Window1 *w, int i) -> QWidget * { return w->totalementcb(i); }},
        {"correctementcb", 24,
         [](const Window1 *w, int i) -> QWidget * { return w->correctementcb(i); }},
        {"habituellementcb", 24,
         [](const Window1 *w, int i) -> QWidget * { return w->habituellementcb(i); }},
        {"aucunpbcb", 24, [](const Window1 *w, int i) -> QWidget * { return w->aucunpbcb(i); }},
        {"nivo1ST", 24, [](const Window1 *w, int i) -> QWidget * { return w->nivo1ST(i); }},
        {"nivo2ST", 17, [](const Window1 *w, int i) -> QWidget * { return w->nivo2ST(i); }},
        {"VariableST", 17, [](const Window1 *w, int i) -> QWidget * { return w->VariableST(i); }},
    };
    for (const auto &array : arrays) {
      for (int i = 0; i < array.count; ++i)
        QCOMPARE(array.get(w, i), w->control(array.name, i));
      QVERIFY2(!array.get(w, -1) && !array.get(w, array.count), array.name);
    }
    const QList<std::pair<QWidget *, const char *>> singles = {
        {w->GIRST(), "GIRST"},
        {w->PatADomMD(), "PatADomMD"},
        {w->VerifCodagePB(), "VerifCodagePB"},
        {w->AideFlottantCB(), "AideFlottantCB"},
        {w->GroupBox1(), "GroupBox1"},
        {w->GroupBox2(), "GroupBox2"}};
    for (const auto &[control, name] : singles)
      QVERIFY2(control && control == w->control(name), name);
    for (const char *name : {"NomEF", "PrenomEF", "DateNaissanceEF", "AgeEF", "AdresseEF",
                             "DossierEF", "DateEvalEF", "EvaluateurEF"}) {
      QVERIFY2(w->field(name), name);
      QCOMPARE(w->field(name), w->control(name));
    }
    QVERIFY(!w->field("GIRST"));
  }

  // Every control lies inside the window, where its record placed it.
  void geometry() {
    const QRect window(0, 0, 672, 724);
    for (QWidget *c : w->form.controls.creationOrder()) {
      const QRect placed(c->mapTo(content(), QPoint(0, 0)), c->size());
      QCOMPARE(placed, w->form.windowGeometry(c));
      QVERIFY2(window.contains(placed), qPrintable(c->objectName()));
    }
  }

  // Creation order is stacking order: among siblings, a control created
  // later lies above.
  void stacking() {
    const QList<QWidget *> &all = w->form.controls.creationOrder();
    for (int i = 1; i < all.size(); ++i) {
      for (int j = 0; j < i; ++j) {
        if (all[j]->parentWidget() != all[i]->parentWidget())
          continue;
        const QObjectList &siblings = all[i]->parentWidget()->children();
        QVERIFY(siblings.indexOf(all[j]) < siblings.indexOf(all[i]));
      }
    }
    // The code labels show over their grey frames.
    for (int line = 0; line < 24; ++line) {
      QLabel *code = w->nivo1ST(line);
      const QPoint centre = code->mapTo(content(), code->rect().center());
      QWidget *top = content()->childAt(centre);
      QCOMPARE(top, code);
    }
  }

  // Tab walks the grid line by line, the no-problem box last on each line,
  // then the floating-help switch.
  void focusOrderThroughGrid() {
    const char *columns[] = {"nefaitpascb",    "spontanementcb",   "totalementcb",
                             "correctementcb", "habituellementcb", "aucunpbcb"};
    QWidget *current = w->nefaitpascb(0);
    for (int line = 0; line < 24; ++line) {
      for (const char *column : columns) {
        if (line == 0 && column == columns[0])
          continue;
        current = current->nextInFocusChain();
        while (!(current->focusPolicy() & Qt::TabFocus) || !current->isVisible())
          current = current->nextInFocusChain();
        QCOMPARE(current->objectName(), QStringLiteral("%1_%2").arg(column).arg(line));
      }
    }
    current = current->nextInFocusChain();
    while (!(current->focusPolicy() & Qt::TabFocus))
      current = current->nextInFocusChain();
    QCOMPARE(current->objectName(), QStringLiteral("AideFlottantCB"));
  }

  // The last grid lines, spelt out: from the end of line 19 to the
  // floating-help switch.
  void focusOrderOfTheLastLines() {
    // clang-format off
    const QStringList expected = {
        "aucunpbcb_19",
        "nefaitpascb_20", "spontanementcb_20", "totalementcb_20", "correctementcb_20",
        "habituellementcb_20", "aucunpbcb_20",
        "nefaitpascb_21", "spontanementcb_21", "totalementcb_21", "correctementcb_21",
        "habituellementcb_21", "aucunpbcb_21",
        "nefaitpascb_22", "spontanementcb_22", "totalementcb_22", "correctementcb_22",
        "habituellementcb_22", "aucunpbcb_22",
        "nefaitpascb_23", "spontanementcb_23", "totalementcb_23", "correctementcb_23",
        "habituellementcb_23", "aucunpbcb_23",
        "AideFlottantCB",
    };
    // clang-format on
    QStringList chain;
    for (QWidget *c = w->aucunpbcb(19); chain.size() < expected.size(); c = nextTabStop(c))
      chain << c->objectName();
    QCOMPARE(chain, expected);
  }

  // The contact link shows the whole configured address from its designed
  // left and top, and stays clear of the web link.
  void contactLinkShowsTheWholeAddress() {
    auto *contact = qobject_cast<QLabel *>(w->control(QStringLiteral("StaticText49")));
    QCOMPARE(contact->text(), QStringLiteral(VORDANE_CONTACT_MAIL));
    const QRect placed = w->form.windowGeometry(contact);
    QCOMPARE(placed.topLeft(), QPoint(139, 700));
    QCOMPARE(placed.height(), 20);
    QVERIFY2(placed.width() >= contact->fontMetrics().horizontalAdvance(contact->text()),
             qPrintable(QString::number(placed.width())));
    QVERIFY(placed.right() <
            w->form.windowGeometry(w->control(QStringLiteral("StaticText48"))).left());
  }

  void startState() {
    QVERIFY(!w->VerifCodagePB()->isVisible());
    QVERIFY(w->VerifCodagePB()->isDefault());
  }

  // Return presses the verification button only while it is shown.
  void returnPressesVisibleDefaultButtonOnly() {
    int pressed = 0;
    auto connection = connect(w->VerifCodagePB(), &QPushButton::clicked, [&] { ++pressed; });
    QTest::keyClick(w, Qt::Key_Return);
    QCOMPARE(pressed, 0);
    w->VerifCodagePB()->show();
    QTest::keyClick(w, Qt::Key_Return);
    QCOMPARE(pressed, 1);
    w->VerifCodagePB()->setEnabled(false);
    QTest::keyClick(w, Qt::Key_Return);
    QCOMPARE(pressed, 1);
    w->VerifCodagePB()->setEnabled(true);
    w->VerifCodagePB()->hide();
    disconnect(connection);
  }

  // Dropping the window while a field has the focus runs none of its
  // handlers on the half-destroyed window (the program drops the windows
  // still open when it ends).
  void deletingWithFocusedField() {
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->field("DateEvalEF")->setFocus();
    w->field("DateEvalEF")->setText(QStringLiteral("12/3"));
    QVERIFY(w->field("DateEvalEF")->hasFocus());
    delete w;
    QVERIFY(!Window1::live());
    QCoreApplication::processEvents();
  }
};

VORDANE_TEST_MAIN(TestWindow1)
#include "tst_window1.moc"
