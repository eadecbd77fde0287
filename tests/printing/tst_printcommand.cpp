#include "childrun.h"
#include "nobutton.h"
#include "testmain.h"

#include "config.h"
#include "evaluation/window1.h"
#include "printing/printjob.h"
#include "printing/printsurface.h"
#include "printing/printwindow.h"
#include "recordingsurface.h"
#include "shell/logos.h"
#include "shell/pagesetup.h"
#include "templatetable.h"
#include "toolkit/seams.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <optional>

using Op = RecordingSurface::Op;
using Item = RecordingSurface::Item;

namespace {

class FakeDialogs : public Dialogs {
public:
  bool confirm = true;
  int printDialogs = 0;
  QPageLayout seenLayout;
  std::function<void(QPrinter &)> duringPrintDialog;
  QStringList messages;
  QList<bool> templateShownAtMessage;

  void messageBox(const QString &text) override {
    messages.append(text);
    templateShownAtMessage.append(PrintWindow::live() && PrintWindow::live()->isVisible());
  }
  Button messageDialog(const MessageDialogRequest &) override { return Button::Action; }
  void showModal(QDialog *) override {}
  bool pageSetupDialog(QPrinter &) override { return false; }
  bool printDialog(QPrinter &printer) override {
    ++printDialogs;
    seenLayout = printer.pageLayout();
    if (duringPrintDialog)
      duringPrintDialog(printer);
    return confirm;
  }
};

class FixedClock : public Clock {
public:
  QDateTime now() const override { return QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7)); }
};

class RecordingPage : public PrintPage {
public:
  explicit RecordingPage(RecordingSurface &surface) : m_surface(surface) {}
  PrintSurface &surface() override { return m_surface; }

private:
  RecordingSurface &m_surface;
};

QPageLayout a4(QPageLayout::Orientation orientation, qreal margin) {
  return QPageLayout(QPageSize(QPageSize::A4), orientation,
                     QMarginsF(margin, margin, margin, margin), QPageLayout::Point);
}

} // namespace

class TestPrintCommand : public QObject {
  Q_OBJECT

  FakeDialogs m_dialogs;
  FixedClock m_clock;
  QSize m_pageSize{558, 724};
  std::optional<RecordingSurface> m_page;
  int m_pagesOpened = 0;

  Window1 *window() { return Window1::instance(); }

  // Prints through the command onto a recording page of `size`.
  void print(QSize size) {
    m_pageSize = size;
    m_page.reset();
    window()->PrintPB_Action(nullptr);
  }

  // Every line answered "no adverb poses a problem": every code "A".
  void codeEveryLine() {
    for (int line = 0; line < 24; ++line) {
      window()->spontanementcb(line)->setChecked(false);
      window()->aucunpbcb(line)->setChecked(true);
    }
  }

  void useRecordingPage() {
    setPageOpener([this](QPrinter &) -> std::unique_ptr<PrintPage> {
      ++m_pagesOpened;
      m_page.emplace(m_pageSize.width(), m_pageSize.height());
      return std::make_unique<RecordingPage>(*m_page);
    });
  }

private slots:
  void initTestCase() {
    setDialogs(&m_dialogs);
    setAppClock(&m_clock);
  }

  // Every function starts as the program does after its Open step: no page
  // setup saved, no printer made, and no template window, which the first
  // print that gets a page makes and shows, then keeps. Its pages are
  // recorded unless it opens the printer's own.
  void init() {
    QVERIFY2(noMouseButtonHeld(), heldMouseButtonsMessage().constData());
    App::instance()->Event_Open();
    delete PrintWindow::live();
    useRecordingPage();
    m_dialogs = FakeDialogs();
    m_pagesOpened = 0;
  }
  void cleanup() { QVERIFY2(noMouseButtonHeld(), heldMouseButtonsMessage().constData()); }

  void cleanupTestCase() {
    setPageOpener({});
    setDialogs(nullptr);
    setAppClock(nullptr);
    delete PrintWindow::live();
    delete Window1::live();
  }

  // Start-up, the evaluation window and then the Open step, leaves the print
  // system alone: no print support plugin is loaded before the first page
  // setup or print. Seen in a new process of this program, which has printed
  // nothing yet.
  void startUpReachesNoPrintSystem() {
    if (!QFile(QStringLiteral("/proc/self/maps")).open(QIODevice::ReadOnly))
      QSKIP("the mapped files cannot be read here");
    const ChildRun run = runTestChild("startUpChild", {{"VORDANE_START_UP_CHILD", "1"}});
    // A child that skipped its check ends with 0 too: only its pass counts.
    QVERIFY2(run.status == 0 && run.output.contains("PASS   : TestPrintCommand::startUpChild()"),
             qPrintable(run.output));
  }

  void startUpChild() {
    if (!qEnvironmentVariableIsSet("VORDANE_START_UP_CHILD"))
      QSKIP("only run as a child of startUpReachesNoPrintSystem");
    window();
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    QVERIFY(!maps.readAll().contains("/printsupport/"));
  }

  // The Open step drops the printer and what was set on it.
  void openStepDropsThePrinter() {
    App *app = App::instance();
    app->printer().setOutputFileName(QStringLiteral("grille.pdf"));
    app->Event_Open();
    QCOMPARE(app->printer().outputFileName(), QString());
  }

  void cancelledDialogDoesNothing() {
    m_dialogs.confirm = false;
    print(QSize(100, 100));
    QCOMPARE(m_dialogs.printDialogs, 1);
    QCOMPARE(m_pagesOpened, 0);
    QVERIFY(m_dialogs.messages.isEmpty());
    QVERIFY(!PrintWindow::live());
  }

  void savedPageSetupGoesToThePrinter() {
    App *app = App::instance();
    m_dialogs.confirm = false;
    // Nothing saved: the printer is used as it is.
    app->gardermiseenpage.clear();
    app->printer().setPageLayout(a4(QPageLayout::Portrait, 12));
    print(QSize(558, 724));
    QCOMPARE(m_dialogs.seenLayout.orientation(), QPageLayout::Portrait);
    QCOMPARE(m_dialogs.seenLayout.margins(QPageLayout::Point).left(), 12.0);

    // A saved setup is restored first; the dialog's own changes never reach it.
    app->gardermiseenpage = encodePageLayout(a4(QPageLayout::Landscape, 20));
    const QString saved = app->gardermiseenpage;
    m_dialogs.duringPrintDialog = [](QPrinter &p) { p.setPageOrientation(QPageLayout::Portrait); };
    print(QSize(558, 724));
    QCOMPARE(m_dialogs.seenLayout.orientation(), QPageLayout::Landscape);
    QCOMPARE(m_dialogs.seenLayout.margins(QPageLayout::Point).left(), 20.0);
    QCOMPARE(app->gardermiseenpage, saved);
  }

  // The first print that gets a page shows the template while it draws and
  // hides it at the end; later prints leave it hidden. A small page brings
  // the warning, and the page is printed all the same.
  void templateShownOnceAndSizeWarning() {
    print(QSize(557, 724));
    QCOMPARE(m_dialogs.messages,
             QStringList(QStringLiteral(
                 "Les dimensions de la zone d'impression sont inféreures à la taille de la "
                 "fenêtre.\n\nVeuillez réduire l'échelle dans le menu Fichier / Mise en page.")));
    QCOMPARE(m_dialogs.templateShownAtMessage, QList<bool>({true}));
    QVERIFY(m_page && m_page->items.size() > 200);
    QVERIFY(PrintWindow::live());
    QVERIFY(!PrintWindow::live()->isVisible());

    print(QSize(558, 723));
    QCOMPARE(m_dialogs.messages.size(), 2);
    QCOMPARE(m_dialogs.templateShownAtMessage.last(), false);
    QVERIFY(!PrintWindow::live()->isVisible());

    print(QSize(558, 724));
    QCOMPARE(m_dialogs.messages.size(), 2);
    QVERIFY(!m_page->items.isEmpty());
  }

  // The template window gives the page what its table designs: every place,
  // size and style, the nested variable codes included.
  void templateReadsAsDesigned() {
    const PrintTemplate read = PrintWindow::instance()->pageTemplate();
    const PrintTemplate designed = designedTemplate(QApplication::font().family());
    QCOMPARE(read.window, QSize(558, 724));
    QCOMPARE(read.groupBox1, QSize(555, 93));
    QCOMPARE(read.groupBox2, QSize(555, 524));
    QCOMPARE(read.logoLeft, 528);
    QCOMPARE(read.Rectangle1, designed.Rectangle1);
    const auto same = [](const TemplateLabel &a, const TemplateLabel &b, bool withText) {
      QCOMPARE(QList<int>({a.left, a.top, a.style.size}),
               QList<int>({b.left, b.top, b.style.size}));
      QCOMPARE(a.style.bold, b.style.bold);
      QCOMPARE(a.style.font, b.style.font);
      QCOMPARE(a.style.color, b.style.color);
      if (withText)
        QCOMPARE(a.text, b.text);
    };
    for (size_t i = 0; i < read.stext.size(); ++i)
      same(read.stext[i], designed.stext[i], true);
    for (size_t i = 0; i < read.nivo1ST.size(); ++i)
      same(read.nivo1ST[i], designed.nivo1ST[i], false);
    for (size_t v = 0; v < read.nivo2ST.size(); ++v)
      same(read.nivo2ST[v], designed.nivo2ST[v], false);
    same(read.GIRST, designed.GIRST, false);
    same(read.DateEditionST, designed.DateEditionST, true);
    same(read.PubHalvetraST, designed.PubHalvetraST, true);
    QCOMPARE(read.nivo2ST[15].left, 445);
    QCOMPARE(read.nivo2ST[15].top, 589);
  }

  // The page shows the evaluation window's codes, GIR, boxes and identity at
  // print time, not the copies the template took when it opened.
  void valuesComeFromTheEvaluationWindow() {
    Window1 *w = window();
    codeEveryLine();
    const QString firstGir = w->GIRST()->text();
    QVERIFY(!firstGir.isEmpty());
    print(QSize(560, 724)); // a new template copies the codes
    auto *tpl = PrintWindow::live();
    QVERIFY(tpl);
    const auto templateText = [tpl](const char *name, int index) {
      return static_cast<QLabel *>(tpl->control(QString::fromLatin1(name), index))->text();
    };
    QCOMPARE(templateText("GIRST", -1), firstGir);
    QCOMPARE(templateText("nivo1ST", 7), QStringLiteral("A"));
    QCOMPARE(templateText("nivo2ST", 4), QStringLiteral("A"));

    // Line 7 uncoded (so Habillage and the GIR empty), line 3 no longer "A".
    w->aucunpbcb(7)->setChecked(false);
    w->spontanementcb(3)->setChecked(true);
    QCOMPARE(w->nivo1ST(7)->text(), QString());
    QCOMPARE(w->GIRST()->text(), QString());
    QVERIFY(w->nivo1ST(3)->text() != QStringLiteral("A"));
    w->field("NomEF")->setText(QStringLiteral("DUPONT"));
    w->field("PrenomEF")->setText(QStringLiteral("Jeanne"));
    w->field("AgeEF")->setText(QStringLiteral("87"));
    print(QSize(560, 724)); // shift 14
    QCOMPARE(templateText("GIRST", -1), firstGir);
    QCOMPARE(templateText("nivo1ST", 7), QStringLiteral("A"));

    QList<Item> texts;
    for (const Item &item : m_page->items)
      if (item.op == Op::Text)
        texts.append(item);
    // 46 labels, the edition and advert lines, then the codes.
    for (int i = 0; i < 24; ++i)
      QCOMPARE(texts[48 + i].text, w->nivo1ST(i)->text());
    for (int v = 0; v < 17; ++v)
      QCOMPARE(texts[48 + 24 + v].text, w->nivo2ST(v)->text());
    QCOMPARE(QList<int>({texts[48 + 3].x, texts[48 + 3].y}), QList<int>({434, 239}));
    const Item &gir = m_page->items.last();
    QCOMPARE(gir.text, QString());
    QCOMPARE(QList<int>({gir.x, gir.y}), QList<int>({504, 372}));
    const Item *name = m_page->findText(QStringLiteral("DUPONT Jeanne    (87 ans)"));
    QVERIFY2(name, qPrintable(m_page->texts().join(QLatin1Char('|'))));
    QCOMPARE(QList<int>({name->x, name->y}), QList<int>({84, 42}));

    // Squares of line 3: S filled, no-problem outlined; line 0 no-problem filled.
    const auto squareAt = [this](int x, int y) -> const Item * {
      for (const Item &item : m_page->items)
        if ((item.op == Op::FillRect || item.op == Op::Rect) && item.x == x && item.y == y)
          return &item;
      return nullptr;
    };
    QCOMPARE(squareAt(258, 231)->op, Op::FillRect);
    QCOMPARE(squareAt(375, 231)->op, Op::Rect);
    QCOMPARE(squareAt(375, 171)->op, Op::FillRect);
    // The small logo at its own size above the bottom of the page.
    const QImage logo = yuvologo25();
    QVERIFY(!logo.isNull());
    const auto picture = std::find_if(m_page->items.cbegin(), m_page->items.cend(),
                                      [](const Item &item) { return item.op == Op::Picture; });
    QVERIFY(picture != m_page->items.cend());
    QCOMPARE(QList<int>({picture->x, picture->y, picture->width, picture->height}),
             QList<int>({528 + 14, 724 - 35 - 14, logo.width(), logo.height()}));
    // The frames stand below the evaluation window's group boxes.
    QCOMPARE(m_page->items[0].y, 13);
    QCOMPARE(m_page->items[1].y, 124);
  }

  void printerThatCannotStart() {
    setPageOpener({});
    QTemporaryDir dir;
    QPrinter &printer = App::instance()->printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString file = dir.filePath(QStringLiteral("no-such-folder/grille.pdf"));
    printer.setOutputFileName(file);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("QPainter::begin.*")));
    window()->PrintPB_Action(nullptr);
    QCOMPARE(m_dialogs.messages,
             QStringList(QStringLiteral("L'impression n'a pas pu commencer : l'imprimante ou le "
                                        "fichier choisi n'est pas accessible.")));
    QVERIFY(!QFile::exists(file));
  }

  // A real page: the GIR caption, the name line and the edition line stand
  // where the template puts them, from the top left of the printable area.
  void printsToPdf() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
      QSKIP("pdftotext is not installed");
    setPageOpener({});
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("grille.pdf"));
    QPrinter &printer = App::instance()->printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    const qreal left = 18, top = 30;
    App::instance()->gardermiseenpage =
        encodePageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(left, top, left, top), QPageLayout::Point));

    Window1 *w = window();
    w->field("NomEF")->setText(QStringLiteral("DUPONT"));
    w->field("PrenomEF")->setText(QStringLiteral("Jeanne"));
    codeEveryLine();
    const QString gir = w->GIRST()->text();
    QVERIFY(!gir.isEmpty());

    m_dialogs.confirm = false;
    w->PrintPB_Action(nullptr);
    QVERIFY(!QFile::exists(file));

    m_dialogs.confirm = true;
    w->PrintPB_Action(nullptr);
    QVERIFY(m_dialogs.messages.isEmpty());
    QVERIFY(QFile::exists(file));

    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished(30000));
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    QCOMPARE(html.count(QStringLiteral("<page ")), 1);

    struct Word {
      double xMin, yMin, xMax, yMax;
    };
    const auto find = [&html](const QString &text) -> std::optional<Word> {
      static const QRegularExpression re(QStringLiteral(
          R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
      for (const auto &m : re.globalMatch(html))
        if (m.captured(5) == text)
          return Word{m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                      m.captured(4).toDouble()};
      return std::nullopt;
    };
    // A text drawn from (x, baseline) in `size` points.
    const auto standsAt = [&](const QString &text, int x, int baseline, int size) {
      const std::optional<Word> word = find(text);
      QVERIFY2(word, qPrintable(text));
      const double px = left + x, py = top + baseline;
      QVERIFY2(
          word->xMin >= px - 0.5 && word->xMin <= px + 0.2 * size,
          qPrintable(QStringLiteral("%1 starts at %2, not %3").arg(text).arg(word->xMin).arg(px)));
      QVERIFY2(word->yMin < py && word->yMax > py && word->yMax - py < 0.35 * size,
               qPrintable(QStringLiteral("%1 spans %2-%3, baseline %4")
                              .arg(text)
                              .arg(word->yMin)
                              .arg(word->yMax)
                              .arg(py)));
    };

    const QSize page = PainterSurface::pageSize(printer);
    QCOMPARE(page.width(), 559); // centre 279: no shift
    standsAt(QStringLiteral("DUPONT"), 70, 42, 10);
    standsAt(QStringLiteral("GIR"), 480, 324, 32);
    standsAt(gir, 490, 372, 32);
    standsAt(QStringLiteral("Cette"), 26, page.height() - 16, 8);
    standsAt(QStringLiteral("Essayez"), 17, page.height() - 4, 8);
    standsAt(QStringLiteral("1-"), 17, 180, 10);
    QVERIFY(html.contains(QStringLiteral(">v</word>")));
    QVERIFY(html.contains(QStringLiteral(">" VORDANE_VERSION "</word>")));
    QVERIFY(html.contains(QStringLiteral(">04/03/2026</word>")));
  }
};

VORDANE_TEST_MAIN(TestPrintCommand)
#include "tst_printcommand.moc"
