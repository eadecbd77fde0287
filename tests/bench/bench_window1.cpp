// Benchmarks of the evaluation window: building it, the grid clicks, a new
// grid and a print. Run for figures (see README.md); CTest runs one iteration
// of each so that they keep working.

#include "nobutton.h"
#include "testmain.h"

#include "evaluation/window1.h"
#include "printing/printwindow.h"
#include "shell/pagesetup.h"
#include "toolkit/seams.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTemporaryDir>

namespace {

// Confirms the print dialog, answers every message dialog "Oui".
class ConfirmingDialogs : public Dialogs {
public:
  QStringList messages;
  void messageBox(const QString &text) override { messages << text; }
  Button messageDialog(const MessageDialogRequest &) override { return Button::Action; }
  void showModal(QDialog *) override {}
  bool pageSetupDialog(QPrinter &) override { return false; }
  bool printDialog(QPrinter &) override { return true; }
};

class FixedClock : public Clock {
public:
  QDateTime now() const override { return QDateTime(QDate(2026, 3, 7), QTime(9, 5)); }
};

// A line of the variable with the most lines: its code reads three lines.
constexpr int kDeepLine = 7;

} // namespace

class BenchWindow1 : public QObject {
  Q_OBJECT

  ConfirmingDialogs m_dialogs;
  FixedClock m_clock;
  QTemporaryDir m_dir;

  // Handles what the window's creation and changes posted (polish, layout
  // and update requests), as the event loop does before the user's next
  // click. Window system events, which bring the drawing, are left out: part
  // of the drawing runs on other threads, whose work callgrind would add to
  // the next figure.
  static void settle() { QCoreApplication::sendPostedEvents(); }

  // A window of its own for each benchmark, at its design state.
  static Window1 *freshWindow() {
    delete Window1::live();
    Window1 *w = Window1::instance();
    settle();
    return w;
  }

  // Answers every line "no adverb poses a problem", by clicks.
  static void codeEveryLine(Window1 *w) {
    for (int line = 0; line < grid::LineCount; ++line)
      w->aucunpbcb(line)->click();
    settle();
  }

private slots:
  void initTestCase() {
    QVERIFY(m_dir.isValid());
    setDialogs(&m_dialogs);
    setAppClock(&m_clock);
  }
  void init() { QVERIFY2(noMouseButtonHeld(), heldMouseButtonsMessage().constData()); }
  void cleanup() { QVERIFY2(noMouseButtonHeld(), heldMouseButtonsMessage().constData()); }

  void cleanupTestCase() {
    delete PrintWindow::live();
    delete Window1::live();
    setDialogs(nullptr);
    setAppClock(nullptr);
  }

  // Creating the evaluation window from its control table, binding it,
  // showing it, and dropping it again.
  void buildAndShow() {
    delete Window1::live();
    QBENCHMARK {
      Window1 *w = Window1::instance();
      QVERIFY(QTest::qWaitForWindowExposed(w));
      delete w;
    }
  }

  // The deepest cascade of one click: the does-not-do box of a line answered
  // "no problem", every other line coded, so that the four adverbs, the
  // no-problem box, the codes and the GIR all follow. Its mirror, the
  // no-problem box of that line, undoes it through as deep a cascade, so
  // that each pass is one such click.
  void deepestClickCascade() {
    Window1 *w = freshWindow();
    codeEveryLine(w);
    QVERIFY(!w->GIRST()->text().isEmpty());
    bool doesNotDo = true;
    QBENCHMARK {
      (doesNotDo ? w->nefaitpascb(kDeepLine) : w->aucunpbcb(kDeepLine))->click();
      doesNotDo = !doesNotDo;
    }
    QCOMPARE(w->nivo1ST(kDeepLine)->text(), doesNotDo ? QStringLiteral("A") : QStringLiteral("C"));
    QVERIFY(m_dialogs.messages.isEmpty());
  }

  // One click on each of the 24 lines, from an empty grid. Later passes code
  // the grid anew, alternately with one adverb and with the no-problem box.
  void fillAllLines() {
    Window1 *w = freshWindow();
    bool noProblem = true;
    QBENCHMARK {
      for (int line = 0; line < grid::LineCount; ++line)
        (noProblem ? w->aucunpbcb(line) : w->spontanementcb(line))->click();
      noProblem = !noProblem;
    }
    QVERIFY(!w->GIRST()->text().isEmpty());
    QVERIFY(w->VerifCodagePB()->isVisible());
  }

  // "Faire une nouvelle grille" on a coded grid. Each pass first codes the
  // grid again without running its handlers (a small part of the figure).
  void newGrid() {
    Window1 *w = freshWindow();
    codeEveryLine(w);
    const QString gir = w->GIRST()->text();
    QStringList variableCodes;
    for (int v = 0; v < grid::VariableCount; ++v)
      variableCodes << w->nivo2ST(v)->text();
    QBENCHMARK {
      for (int line = 0; line < grid::LineCount; ++line) {
        const QSignalBlocker blocker(w->aucunpbcb(line));
        w->aucunpbcb(line)->setChecked(true);
        w->nivo1ST(line)->setText(QStringLiteral("A"));
      }
      for (int v = 0; v < grid::VariableCount; ++v)
        w->nivo2ST(v)->setText(variableCodes[v]);
      w->GIRST()->setText(gir);
      w->newGrillePB_Action(nullptr);
    }
    QCOMPARE(w->GIRST()->text(), QString());
    QVERIFY(!w->aucunpbcb(0)->isChecked());
  }

  // Printing a coded grid to a PDF file, through the print command. The
  // first print, which also builds the page template, comes before.
  void printToPdf() {
    Window1 *w = freshWindow();
    codeEveryLine(w);
    QPrinter &printer = App::instance()->printer();
    const QString file = m_dir.filePath(QStringLiteral("grille.pdf"));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    // Margins that leave the page room for the whole template.
    App::instance()->gardermiseenpage =
        encodePageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(18, 30, 18, 30), QPageLayout::Point));
    w->PrintPB_Action(nullptr);
    QVERIFY(QFile::remove(file));
    QBENCHMARK {
      w->PrintPB_Action(nullptr);
    }
    QVERIFY(QFile(file).size() > 0);
    QVERIFY(m_dialogs.messages.isEmpty());
  }
};

VORDANE_TEST_MAIN(BenchWindow1)
#include "bench_window1.moc"
