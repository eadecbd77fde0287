#include "nobutton.h"
#include "testmain.h"

#include "evaluation/window1.h"
#include "toolkit/seams.h"
#include "toolkit/widgets.h"
#include "verification/alertwindows.h"
#include "verification/coherence.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <memory>

namespace {

// Short names for the message lines, so that rows stay readable.
QString token(const QString &text) {
  if (text == verification::underEstimationMessage())
    return QStringLiteral("U");
  if (text == verification::indoorMobilityQuestion())
    return QStringLiteral("Q");
  if (text.startsWith(QStringLiteral("Par ailleurs, le codage C")))
    return QStringLiteral("M3");
  if (text.endsWith(QStringLiteral("à 'habituellement').")))
    return QStringLiteral("M4");
  return text;
}

// What an alert window shows as it is shown: its class, its flagged cells
// (bold name, red rectangle), its bold names over a white rectangle and its
// message lines. Anything else (a red rectangle under a plain name, another
// fill, a code label that does not show the evaluation window's code) is
// named too, so that a row fails on it.
QString describe(AlertWindow *w) {
  QStringList red, bold, odd;
  for (int v = 0; v < 17; ++v) {
    if (!w->LibelleST(v))
      continue;
    const bool isBold = w->LibelleST(v)->font().bold();
    const QColor fill = w->Var_R(v)->fillColor();
    if (fill == QColor(Qt::red) && isBold)
      red << QString::number(v);
    else if (fill == QColor(Qt::white) && isBold)
      bold << QString::number(v);
    else if (fill != QColor(Qt::white))
      odd << QStringLiteral("fill%1").arg(v);
    if (w->Var_ST(v)->text() != Window1::instance()->nivo2ST(v)->text())
      odd << QStringLiteral("code%1").arg(v);
  }
  QStringList lines;
  for (int k = 0; k < 2; ++k)
    if (w->Alerte_ST(k) && !w->Alerte_ST(k)->text().isEmpty())
      lines << QStringLiteral("%1:%2").arg(k).arg(token(w->Alerte_ST(k)->text()));
  QString text = QString::fromLatin1(w->metaObject()->className());
  if (!red.isEmpty())
    text += QStringLiteral(" red ") + red.join(u' ');
  if (!bold.isEmpty())
    text += QStringLiteral(" bold ") + bold.join(u' ');
  if (!lines.isEmpty())
    text += QStringLiteral(" lines ") + lines.join(u' ');
  if (!odd.isEmpty())
    text += QStringLiteral(" ODD ") + odd.join(u' ');
  return text;
}

// Records each alert window as it is shown, then closes it as its button
// would; records the message boxes.
class FakeDialogs : public Dialogs {
public:
  QStringList shown;
  void messageBox(const QString &text) override { shown << QStringLiteral("message: ") + text; }
  Button messageDialog(const MessageDialogRequest &) override { return Button::Action; }
  void showModal(QDialog *window) override {
    shown << describe(qobject_cast<AlertWindow *>(window));
    window->close();
  }
  bool pageSetupDialog(QPrinter &) override { return false; }
  bool printDialog(QPrinter &) override { return false; }
};

void setCodes(const QString &letters) {
  Q_ASSERT(letters.size() == 17);
  for (int v = 0; v < 17; ++v)
    Window1::instance()->nivo2ST(v)->setText(letters.mid(v, 1));
}

bool anyAlertAlive() {
  return Alerte1_W::live() || Alerte2_W::live() || Alerte3_W::live() || Alerte4_W::live();
}

} // namespace

class TestAlerts : public QObject {
  Q_OBJECT

private slots:
  void init() { QVERIFY2(noMouseButtonHeld(), heldMouseButtonsMessage().constData()); }
  void cleanup() { QVERIFY2(noMouseButtonHeld(), heldMouseButtonsMessage().constData()); }
  void verification_data();
  void verification();
  void throughTheButton();
  void arrowLines_data();
  void arrowLines();
};

void TestAlerts::verification_data() {
  QTest::addColumn<QString>("letters");
  QTest::addColumn<QStringList>("expected");

  const QString allClear = QStringLiteral("message: ") + verification::allClearMessage();
  // Variables: 0 Transferts, 1 Dépl. int., 2 Toilette, 3 Elimination, 4 Habillage,
  // 6 Alimentation, 7 Suivi, 10 Dépl. ext., 13 Achats, 14 Gestion, 15 Orientation,
  // 16 Cohérence.
  //                                   01234567890123456
  QTest::newRow("all A") << "AAAAAAAAAAAAAAAAA" << QStringList{allClear};
  QTest::newRow("all C") << "CCCCCCCCCCCCCCCCC" << QStringList{allClear};
  QTest::newRow("Cohérence C: windows 1, 2, 3")
      << "AAAAAAAAAAAAAAAAC"
      << QStringList{"Alerte1_W", "Alerte2_W red 1 2 3 4 6 16 lines 0:U 1:Q",
                     "Alerte3_W red 7 10 13 14 bold 16 lines 0:M3"};
  QTest::newRow("Cohérence C, one A on the right: question alone in line 0")
      << "AABBBAAAAAAAAAAAC"
      << QStringList{"Alerte1_W", "Alerte2_W red 1 16 lines 0:Q",
                     "Alerte3_W red 7 10 13 14 bold 16 lines 0:M3"};
  QTest::newRow("Transferts C: window 2 alone")
      << "CAAAAAAAAAAAAAAAA" << QStringList{"Alerte2_W red 0 2 3 4 6 lines 0:U"};
  QTest::newRow("window 2: two A on the right, the others stay white")
      << "CAABBAAAAAAAAAAAA" << QStringList{"Alerte2_W red 0 2 6 lines 0:U"};
  QTest::newRow("window 2 off: its marks are never seen")
      << "CABBBAAAAAAAAAAAA" << QStringList{allClear};
  QTest::newRow("window 3: Orientation C, only Suivi A")
      << "ABBBBABAAABAABBCA" << QStringList{"Alerte3_W red 7 bold 15 lines 0:M3"};
  QTest::newRow("windows 2 and 3") << "ABAABABAAAAAAAAAC"
                                   << QStringList{"Alerte2_W red 2 3 16 lines 0:U",
                                                  "Alerte3_W red 7 10 13 14 bold 16 lines 0:M3"};
  QTest::newRow("window 4: two C on the right")
      << "AACACAAAAAAAAAAAA" << QStringList{"Alerte4_W red 0 1 15 16 bold 2 4 lines 0:M4"};
  QTest::newRow("window 4: one C and three B")
      << "AACBBABAAAAAAAAAA" << QStringList{"Alerte4_W red 0 1 15 16 bold 2 3 4 6 lines 0:M4"};
  QTest::newRow("window 4 off: one C, two B") << "AACBBAAAAAAAAAAAA" << QStringList{allClear};
  QTest::newRow("window 4 off: Orientation B") << "AACACAAAAAAAAAABA" << QStringList{allClear};
}

// Each row runs twice: the second run must not see the first one's marks.
void TestAlerts::verification() {
  QFETCH(QString, letters);
  QFETCH(QStringList, expected);
  setCodes(letters);
  FakeDialogs fake;
  setDialogs(&fake);
  for (int run = 0; run < 2; ++run) {
    fake.shown.clear();
    Window1::instance()->VerifCodagePB_Action(Window1::instance()->VerifCodagePB());
    QCOMPARE(fake.shown, expected);
    QVERIFY(!anyAlertAlive());
  }
  setDialogs(nullptr);
}

// The real modal windows, one after the other: Escape leaves a window open,
// Return presses its button, the close box closes it too.
void TestAlerts::throughTheButton() {
  setCodes(QStringLiteral("AAAAAAAAAAAAAAAAC"));
  QStringList shown;
  QTimer closer;
  closer.setInterval(10);
  connect(&closer, &QTimer::timeout, this, [&shown] {
    auto *window = qobject_cast<AlertWindow *>(QApplication::activeModalWidget());
    if (!window)
      return;
    shown << describe(window);
    QTest::keyClick(window, Qt::Key_Escape);
    if (!window->isVisible()) {
      shown << QStringLiteral("closed by Escape");
      return;
    }
    if (shown.size() == 2)
      window->close();
    else
      QTest::keyClick(window, Qt::Key_Return);
  });
  closer.start();
  Window1::instance()->VerifCodagePB()->click();
  closer.stop();
  QCOMPARE(shown, (QStringList{"Alerte1_W", "Alerte2_W red 1 2 3 4 6 16 lines 0:U 1:Q",
                               "Alerte3_W red 7 10 13 14 bold 16 lines 0:M3"}));
  QVERIFY(!anyAlertAlive());
}

// The arrow of the third window, drawn with 3-pixel lines.
void TestAlerts::arrowLines_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QLine>("designed"); // end points, window coordinates
  QTest::newRow("Line1, down") << "Line1" << QLine(106, 274, 106, 303);
  QTest::newRow("Line2, across") << "Line2" << QLine(106, 306, 180, 306);
  QTest::newRow("Line3, upper barb") << "Line3" << QLine(169, 293, 180, 305);
  QTest::newRow("Line4, lower barb") << "Line4" << QLine(169, 320, 180, 308);
}

// Each line is drawn whole: its own box leaves the stroke uncut at both ends
// and both sides, and in the window the stroke is 3 pixels wide through the
// designed end points.
void TestAlerts::arrowLines() {
  QFETCH(QString, name);
  QFETCH(QLine, designed);
  const std::unique_ptr<Alerte3_W> alert(Alerte3_W::instance());
  auto *line = alert->findChild<LineControl *>(name);
  QVERIFY(line);
  QCOMPARE(line->mapTo(alert.get(), QPoint(0, 0)), alert->form.windowGeometry(line).topLeft());
  QCOMPARE(line->line().translated(alert->form.windowGeometry(line).topLeft()), designed);

  // Alone, on a transparent ground: no ink on the edge of the box, which
  // would mean the stroke runs past it.
  QImage own(line->size(), QImage::Format_ARGB32_Premultiplied);
  own.fill(Qt::transparent);
  line->render(&own, QPoint(), QRegion(), QWidget::DrawChildren);
  for (int y = 0; y < own.height(); ++y)
    for (int x = 0; x < own.width(); ++x)
      if (x == 0 || y == 0 || x == own.width() - 1 || y == own.height() - 1)
        QVERIFY2(qAlpha(own.pixel(x, y)) <= 8,
                 qPrintable(QStringLiteral("ink at %1, %2 of the box").arg(x).arg(y)));

  // In the window, on a white ground: the end points and the middle are
  // black, and across the middle the ink adds up to the 3-pixel width (seen
  // along a row for a steep line, along a column for a flat one), centred on
  // the designed pixel.
  QImage window(alert->size(), QImage::Format_RGB32);
  window.fill(Qt::white);
  alert->render(&window, QPoint(), QRegion(), QWidget::DrawChildren);
  const auto ink = [&](int x, int y) { return (255 - qGray(window.pixel(x, y))) / 255.0; };
  const QPoint middle = (designed.p1() + designed.p2()) / 2;
  for (const QPoint &p : {designed.p1(), middle, designed.p2()})
    QVERIFY2(ink(p.x(), p.y()) > 0.9, qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
  const bool steep = qAbs(designed.dy()) >= qAbs(designed.dx());
  const int row = middle.y(), column = middle.x();
  // Where the designed line crosses that row or column, in pixels.
  const double centre =
      steep ? designed.x1() + designed.dx() * double(row - designed.y1()) / designed.dy()
            : designed.y1() + designed.dy() * double(column - designed.x1()) / designed.dx();
  double across = 0, moment = 0;
  for (int k = int(centre) - 5; k <= int(centre) + 5; ++k) {
    const double i = steep ? ink(k, row) : ink(column, k);
    across += i;
    moment += k * i;
  }
  const double length = std::hypot(designed.dx(), designed.dy());
  const double expected = 3 * length / (steep ? qAbs(designed.dy()) : qAbs(designed.dx()));
  QVERIFY2(qAbs(across - expected) < 0.3,
           qPrintable(QStringLiteral("%1 instead of %2").arg(across).arg(expected)));
  QVERIFY2(
      qAbs(moment / across - centre) < 0.2,
      qPrintable(QStringLiteral("centred on %1 instead of %2").arg(moment / across).arg(centre)));
}

VORDANE_TEST_MAIN(TestAlerts)
#include "tst_alerts.moc"
