/*
 * Tests page drawing without a printer. drawPrintPage paints the table-designed template and a
 * fixed set of values onto a RecordingSurface, and each test reads the recorded items back to
 * check drawing order, positions, the horizontal shift, styles and texts. Other tests call helpers
 * directly: toWhole, the control table's order, nameLine, editionLine and pageSmallerThanTemplate.
 */
#include "testmain.h"

#include "config.h"
#include "printing/printpage.h"
#include "printing/printsurface.h"
#include "printing/printwindow_layout.h"
#include "recordingsurface.h"
#include "templatetable.h"

using Op = RecordingSurface::Op;
using Item = RecordingSurface::Item;

namespace {

// Identity and header values shared by the tests; codes, checks, birth date, age and logo stay at
// PrintValues defaults, so each test sets only what it checks.
PrintValues someValues() {
  PrintValues v;
  v.moment = QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7));
  v.version = QStringLiteral("1.0");
  v.groupBox1Top = 5;
  v.groupBox2Top = 124;
  v.NomEF = QStringLiteral("DUPONT");
  v.PrenomEF = QStringLiteral("Jeanne");
  v.AdresseEF = QStringLiteral("3 rue des Lilas");
  v.DossierEF = QStringLiteral("1234");
  v.DateEvalEF = QStringLiteral("01/03/2026");
  v.EvaluateurEF = QStringLiteral("Martin");
  return v;
}

// Uses designedTemplate's default family "System", which is why every label font check expects
// "System".
RecordingSurface printed(int width, int height, const PrintValues &values = someValues()) {
  RecordingSurface page(width, height);
  drawPrintPage(page, designedTemplate(), values);
  return page;
}

// Keeps the items of one kind in drawing order, so indexes like rects[0] follow the drawing
// sequence.
QList<Item> itemsOf(const RecordingSurface &page, Op op) {
  QList<Item> result;
  for (const Item &item : page.items)
    if (item.op == op)
      result.append(item);
  return result;
}

} // namespace

class TestPrintPage : public QObject {
  Q_OBJECT

private slots:
  void truncatesTowardZero() {
    QCOMPARE(toWhole(1.5), 1);
    QCOMPARE(toWhole(279.9), 279);
    // Truncation toward zero: -27.5 gives -27 and -0.5 gives 0, where floor would give -28 and -1.
    QCOMPARE(toWhole(-27.5), -27);
    QCOMPARE(toWhole(-0.5), 0);
  }

  void controlTable() {
    const auto table = printwindowlayout::table();
    QCOMPARE(table.size(), size_t(110));
    size_t total = 0;
    // Each step holds at most 30 records, and the step sizes must add up to the whole table.
    for (int k = 0; k < printwindowlayout::kSteps; ++k) {
      QVERIFY(printwindowlayout::step(k).size() <= 30);
      total += printwindowlayout::step(k).size();
    }
    QCOMPARE(total, table.size());
    // Frames and group boxes come before what lies on them.
    QSet<QString> created;
    // A record's parent must already have been seen, so it is created first. Indexed controls are
    // keyed as name_index, e.g. "stext_3".
    for (const ControlRecord &r : table) {
      if (r.parent)
        QVERIFY2(created.contains(QString::fromUtf8(r.parent)), r.parent);
      created.insert(r.index < 0 ? QString::fromUtf8(r.name)
                                 : QStringLiteral("%1_%2").arg(r.name).arg(r.index));
    }
    // Equal sizes mean no key was inserted twice.
    QCOMPARE(size_t(created.size()), table.size()); // no control twice
    // The header and footer come last, in this order.
    const QStringList last = {"DateEditionST", "logo",     "GroupBox1", "stext_0",
                              "stext_3",       "stext_1",  "stext_2",   "stext_39",
                              "PubHalvetraST", "stext_45", "stext_44"};
    for (qsizetype k = 0; k < last.size(); ++k) {
      // Compares the table's last 11 records, in order, with the expected header and footer list.
      const ControlRecord &r = table[table.size() - last.size() + k];
      const QString key = r.index < 0 ? QString::fromUtf8(r.name)
                                      : QStringLiteral("%1_%2").arg(r.name).arg(r.index);
      QCOMPARE(key, last[k]);
    }
  }

  void drawingOrder() {
    const RecordingSurface page = printed(558, 724);
    QStringList ops;
    // Run-length encodes the drawing sequence: three texts then one outline become "T3", "R1".
    for (const Item &item : page.items) {
      const char *name = item.op == Op::Text        ? "T"
                         : item.op == Op::Rect      ? "R"
                         : item.op == Op::FillRect  ? "F"
                         : item.op == Op::RoundRect ? "O"
                                                    : "P";
      // A new run starts whenever the op letter changes.
      if (ops.isEmpty() || !ops.last().startsWith(QLatin1String(name)))
        ops.append(QString::fromLatin1(name) + QLatin1String("1"));
      else
        ops.last() = QString::fromLatin1(name) + QString::number(ops.last().mid(1).toInt() + 1);
    }
    // Frames, code frames, 46 labels + edition + advert + 24 + 17 codes, then
    // 144 outlined squares, 5 identity values and the GIR. No logo given.
    QCOMPARE(ops, QStringList({"O2", "R17", "T89", "R144", "T6"}));
  }

  // As the row comments show, left is the page centre minus 277.5 (half the 555 frame width),
  // truncated toward zero: 600 gives 300 - 277.5 = 22.5, so 22; 500 gives -27.5, so -27.
  void frames_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("left");
    QTest::newRow("558: centre 279") << 558 << 1; // 279 - 277.5
    QTest::newRow("odd 559: centre 279") << 559 << 1;
    QTest::newRow("600: centre 300") << 600 << 22; // 22.5
    QTest::newRow("narrow 500") << 500 << -27;     // -27.5
  }
  void frames() {
    QFETCH(int, width);
    QFETCH(int, left);
    const QList<Item> frames = itemsOf(printed(width, 724), Op::RoundRect);
    QCOMPARE(frames.size(), 2);
    const Item &identity = frames[0];
    const Item &grid = frames[1];
    QCOMPARE(QList<int>({identity.x, identity.y, identity.width, identity.height}),
             QList<int>({left, 13, 555, 85}));
    QCOMPARE(QList<int>({grid.x, grid.y, grid.width, grid.height}),
             QList<int>({left, 124, 555, 524}));
    // Both frames take a 10 by 10 corner arc and the grey pen.
    for (const Item &f : frames) {
      QCOMPARE(f.arcWidth, 10);
      QCOMPARE(f.arcHeight, 10);
      QCOMPARE(f.style.color, QColor(128, 128, 128));
    }
  }

  void codeFrames() {
    const QList<Item> rects = itemsOf(printed(558, 724), Op::Rect);
    // The first 17 outlines are the code frames; the check squares come later.
    const QList<Item> frames = rects.mid(0, 17);
    QCOMPARE(QList<int>({frames[0].x, frames[0].y, frames[0].width, frames[0].height}),
             QList<int>({415, 165, 47, 17}));
    // Habillage spans its three line codes (baselines 299, 319, 339).
    QCOMPARE(QList<int>({frames[4].x, frames[4].y, frames[4].width, frames[4].height}),
             QList<int>({415, 285, 47, 57}));
    QCOMPARE(frames[16].y, 606);
    for (const Item &f : frames)
      QCOMPARE(f.style.color, QColor(128, 128, 128));
  }

  // Shift 0 up to a page centre of 279, 14 from 280 on.
  void shift_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("shift");
    QTest::newRow("558") << 558 << 0;
    QTest::newRow("559") << 559 << 0;
    QTest::newRow("560") << 560 << 14;
    QTest::newRow("612") << 612 << 14;
  }
  // The logo and one checked square make a Picture and a FillRect exist, so their positions can be
  // checked too.
  void shift() {
    QFETCH(int, width);
    QFETCH(int, shift);
    const int height = 800;
    PrintValues values = someValues();
    values.logo = QImage(26, 32, QImage::Format_RGB32);
    values.checked[0][Spontanement] = true;
    const RecordingSurface page = printed(width, height, values);

    QCOMPARE(page.findText(QStringLiteral("Nom"))->x, 39 + shift);
    const Item *transferts = page.findText(QStringLiteral("1- Transferts"));
    QCOMPARE(transferts->x, 17 + shift);
    QCOMPARE(transferts->y, 180);
    QCOMPARE(page.findText(QStringLiteral("NE FAIT"))->x, 183 + shift);
    QCOMPARE(itemsOf(page, Op::FillRect).first().x, 244 + shift);
    QCOMPARE(itemsOf(page, Op::Rect).first().x, 415 + shift); // code frame
    QCOMPARE(page.findText(::nameLine(values))->x, 70 + shift);
    QCOMPARE(page.findText(values.DateEvalEF)->x, 266 + shift);
    QCOMPARE(page.findText(values.EvaluateurEF)->x, 420 + shift);

    const Item *edition = page.findText(editionLine(values.moment, values.version));
    QCOMPARE(edition->x, 26 + shift);
    // The footer moves up by the shift while the rest moves right: width 560 at height 800 puts
    // the edition line at 800 - 16 - 14 = 770.
    QCOMPARE(edition->y, height - 16 - shift);
    const Item *advert = page.findText(designedTemplate().PubHalvetraST.text);
    QCOMPARE(advert->x, 17 + shift);
    QCOMPARE(advert->y, height - 4 - shift);
    const Item logo = itemsOf(page, Op::Picture).first();
    // The logo at width 560: x 528 + 14 = 542, y 800 - 35 - 14 = 751, drawn at its own 26 by 32.
    QCOMPARE(QList<int>({logo.x, logo.y, logo.width, logo.height}),
             QList<int>({528 + shift, height - 35 - shift, 26, 32}));
  }

  void labelStyles() {
    const RecordingSurface page = printed(558, 724);
    struct Expected {
      const char *text;
      int x, y, size;
      bool bold;
      QColor color;
    };
    const Expected cases[] = {
        {"Patient", 9, 10, 0, true, Qt::black},
        {"Nom", 39, 42, 10, false, QColor(0x80, 0x80, 0x80)},
        {"N° Dossier", 9, 92, 10, false, QColor(0x7f, 0x7f, 0x7f)},
        {"haut", 105, 219, 10, true, Qt::black}, // Toilette's, one above its name
        {"3- Toilette", 17, 220, 10, true, Qt::black},
        {"6- Cuisine", 15, 360, 10, false, Qt::black},
        {"ne pose pb", 343, 163, 10, true, Qt::black},
        {"comportement", 103, 640, 10, true, Qt::black},
        {"GIR", 480, 324, 32, false, Qt::black},
    };
    for (const Expected &e : cases) {
      const Item *item = page.findText(QString::fromUtf8(e.text));
      QVERIFY2(item, e.text);
      QCOMPARE(QList<int>({item->x, item->y, item->style.size}), QList<int>({e.x, e.y, e.size}));
      QCOMPARE(item->style.bold, e.bold);
      QCOMPARE(item->style.color, e.color);
      QCOMPARE(item->style.font, QStringLiteral("System"));
    }
    // The design texts of the footer labels and the code labels never print.
    QVERIFY(!page.texts().contains(designedTemplate().DateEditionST.text));
    QVERIFY(!page.texts().contains(QStringLiteral("A")));
    QVERIFY(!page.texts().contains(QStringLiteral("6")));
  }

  void editionLineText() {
    // Seconds are dropped from the time: only day, month, year, hours and minutes appear.
    QCOMPARE(editionLine(QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7)), QStringLiteral("1.0")),
             QStringLiteral("Cette grille a été imprimée le 04/03/2026 à 09:05 grâce au "
                            "logiciel GRATUIT Vordane v 1.0 - " VORDANE_MAKER_SITE "/"));
  }

  void nameLine_data() {
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("expected");
    // Both parts: the birth part follows the name after six spaces, then the age part after four.
    QTest::newRow("both") << "12/05/1930"
                          << "95"
                          << "DUPONT Jeanne      né(e) le 12/05/1930    (95 ans)";
    QTest::newRow("age only") << ""
                              << "95"
                              << "DUPONT Jeanne    (95 ans)";
    QTest::newRow("birth only") << "12/05/1930"
                                << ""
                                << "DUPONT Jeanne      né(e) le 12/05/1930";
    QTest::newRow("neither") << ""
                             << ""
                             << "DUPONT Jeanne";
  }
  void nameLine() {
    QFETCH(QString, birth);
    QFETCH(QString, age);
    QFETCH(QString, expected);
    PrintValues values = someValues();
    values.DateNaissanceEF = birth;
    values.AgeEF = age;
    QCOMPARE(::nameLine(values), expected);
    const RecordingSurface page = printed(558, 724, values);
    const Item *item = page.findText(expected);
    QVERIFY(item);
    // The name line keeps its baseline whichever optional parts it holds.
    QCOMPARE(item->y, 42);
  }

  void emptyNameKeepsItsBlank() {
    PrintValues values;
    // An empty name still yields a single space, not an empty string.
    QCOMPARE(::nameLine(values), QStringLiteral(" "));
  }

  // The identity values take the style left by the last variable code, in
  // the black of the check squares; the GIR takes its own style again.
  void styleCarriesOver() {
    const PrintValues values = someValues();
    const RecordingSurface page = printed(558, 724, values);
    const PrintTemplate tpl = designedTemplate();
    const Item *address = page.findText(values.AdresseEF);
    QVERIFY(address);
    // The address is drawn at (70, 67) with no shift at width 558.
    QCOMPARE(QList<int>({address->x, address->y}), QList<int>({70, 67}));
    QCOMPARE(address->style.bold, tpl.nivo2ST[16].style.bold);
    QCOMPARE(address->style.size, tpl.nivo2ST[16].style.size);
    QCOMPARE(address->style.font, tpl.nivo2ST[16].style.font);
    // Black here comes from the check squares drawn just before the identity values, not from the
    // variable code's red.
    QCOMPARE(address->style.color, QColor(Qt::black));
    const Item *dossier = page.findText(values.DossierEF);
    QCOMPARE(QList<int>({dossier->x, dossier->y}), QList<int>({70, 92}));
    QCOMPARE(page.findText(values.EvaluateurEF)->y, 92);

    // The GIR is the very last item drawn, restored to its own red, bold, 32-point style.
    const Item &gir = page.items.last();
    QCOMPARE(gir.op, Op::Text);
    QCOMPARE(QList<int>({gir.x, gir.y, gir.style.size}), QList<int>({490, 372, 32}));
    QCOMPARE(gir.style.color, QColor(Qt::red));
    QVERIFY(gir.style.bold);
  }

  void checkSquaresOfACodedLine() {
    PrintValues values = someValues();
    values.checked[3][Spontanement] = true;
    values.checked[3][Habituellement] = true;
    values.checked[23][AucunPb] = true;
    const RecordingSurface page = printed(558, 724, values);
    QList<Item> squares;
    // Squares are told apart from the code frames by their width of 10.
    for (const Item &item : page.items)
      if ((item.op == Op::Rect || item.op == Op::FillRect) && item.width == 10)
        squares.append(item);
    // 144 squares: 24 lines of 6 columns, so line n's column c is squares[n * 6 + c].
    QCOMPARE(squares.size(), 144);
    const int xs[] = {198, 244, 266, 289, 312, 361};
    const Op line3[] = {Op::Rect, Op::FillRect, Op::Rect, Op::Rect, Op::FillRect, Op::Rect};
    for (int c = 0; c < 6; ++c) {
      const Item &square = squares[3 * 6 + c];
      QCOMPARE(QList<int>({square.x, square.y, square.height}), QList<int>({xs[c], 231, 10}));
      QCOMPARE(square.op, line3[c]);
      QCOMPARE(square.style.color, QColor(Qt::black));
    }
    QCOMPARE(squares[0].y, 171);
    QCOMPARE(squares.last().op, Op::FillRect);
    QCOMPARE(QList<int>({squares.last().x, squares.last().y}), QList<int>({361, 631}));
  }

  void codesAndGir() {
    PrintValues values = someValues();
    values.nivo1ST[6] = QStringLiteral("C");
    values.nivo2ST[4] = QStringLiteral("B");
    values.GIRST = QStringLiteral("5B");
    // Width 560 brings the shift of 14 to every x below.
    const RecordingSurface page = printed(560, 724, values);
    const QList<Item> texts = itemsOf(page, Op::Text);
    // 46 labels, edition and advert lines, then the line codes and variable codes.
    const Item &line6 = texts[48 + 6];
    QCOMPARE(line6.text, QStringLiteral("C"));
    QCOMPARE(QList<int>({line6.x, line6.y}), QList<int>({420 + 14, 299}));
    QVERIFY(line6.style.bold);
    QCOMPARE(line6.style.size, 0);
    QCOMPARE(line6.style.color, QColor(Qt::black));
    const Item &variable4 = texts[48 + 24 + 4];
    QCOMPARE(variable4.text, QStringLiteral("B"));
    QCOMPARE(QList<int>({variable4.x, variable4.y}), QList<int>({445 + 14, 319}));
    QCOMPARE(variable4.style.color, QColor(Qt::red));
    // An uncoded line still draws an empty text, which keeps every later code at its fixed index.
    QCOMPARE(texts[48].text, QString()); // an uncoded line prints nothing
    QCOMPARE(page.items.last().text, QStringLiteral("5B"));
    QCOMPARE(page.items.last().x, 490 + 14);
  }

  // A warning is due when either side is below the template's 558 by 724; extra height never makes
  // up for a narrower width.
  void sizeWarning_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("warns");
    QTest::newRow("exact") << 558 << 724 << false;
    QTest::newRow("one narrower") << 557 << 724 << true;
    QTest::newRow("one lower") << 558 << 723 << true;
    QTest::newRow("narrower, higher") << 557 << 2000 << true;
    QTest::newRow("larger") << 595 << 842 << false;
  }
  void sizeWarning() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, warns);
    QCOMPARE(pageSmallerThanTemplate(width, height, QSize(558, 724)), warns);
  }
};

VORDANE_TEST_MAIN(TestPrintPage)
#include "tst_printpage.moc"
