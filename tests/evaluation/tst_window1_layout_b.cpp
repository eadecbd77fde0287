/*
 * Checks the controls that creation steps 3 to 9 of the window layout produce: how many each step
 * makes, that no name and index pair repeats, that each control fits in the 672 by 724 window,
 * that code labels sit on their frames, the tab order of the answer boxes and some exact texts.
 * lateRecords flattens the seven steps into one list of entries and tags each with its creation
 * rank, so tests can compare what was created first. An entry points into the storage behind the
 * step's span, so it stays valid only while that storage lives.
 */
#include "testmain.h"

#include "evaluation/window1_layout.h"

#include <QRect>
#include <QSet>
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

// A record plus its creation rank; the rank lets a test check that a frame was created, and so
// lies, under the label on it.
struct Entry {
  int position; // rank in the creation order of steps 3 to 9
  const ControlRecord *record;
};

// Creation steps 3 to 9.
std::array<std::span<const ControlRecord>, 7> lateSteps() {
  // The array order is the creation order, and lateRecords counts positions in this order.
  return {window1layout::step3(), window1layout::step4(), window1layout::step5(),
          window1layout::step6(), window1layout::step7(), window1layout::step8(),
          window1layout::step9()};
}

// Each entry's position is the vector's size before the push, so the first record of step 3 gets 0
// and the first of step 4 gets 30.
std::vector<Entry> lateRecords() {
  std::vector<Entry> all;
  for (const std::span<const ControlRecord> &step : lateSteps())
    for (const ControlRecord &r : step)
      all.push_back({int(all.size()), &r});
  return all;
}

// The list is built once, on the first call, and reused. Only the name is compared, so for an
// array this returns the element created first, whatever its index.
const ControlRecord &find(const char *name) {
  static const std::vector<Entry> all = lateRecords();
  for (const Entry &e : all)
    if (std::strcmp(e.record->name, name) == 0)
      return *e.record;
  // qFatal aborts the whole run, so an unknown name stops every later test rather than failing
  // one.
  qFatal("no record %s", name);
}

QRect rectOf(const ControlRecord &r) {
  return QRect(r.left, r.top, r.width, r.height);
}

// A prefix match, so "nivo1ST" matches every name that starts with it.
bool isNamed(const ControlRecord &r, const char *prefix) {
  return std::strncmp(r.name, prefix, std::strlen(prefix)) == 0;
}

} // namespace

class TestWindow1LayoutB : public QObject {
  Q_OBJECT

private slots:
  // The counts add up to 186 controls for steps 3 to 9 (6 × 30 + 6).
  void stepSizes() {
    // Steps 3 to 8 create 30 controls each; step 9 closes with the last 6.
    const auto steps = lateSteps();
    const int expected[] = {30, 30, 30, 30, 30, 30, 6};
    for (int s = 0; s < 7; ++s)
      QCOMPARE(int(steps[s].size()), expected[s]);
  }

  // The key holds the index too, so elements of one array with different indices are distinct,
  // while a control created twice under the same name and index fails.
  void eachNameAndIndexOnce() {
    QSet<QPair<QByteArray, int>> seen;
    for (const Entry &e : lateRecords()) {
      const QPair<QByteArray, int> key(e.record->name, e.record->index);
      QVERIFY2(!seen.contains(key),
               qPrintable(QStringLiteral("%1(%2) twice").arg(e.record->name).arg(e.record->index)));
      seen.insert(key);
    }
  }

  // QRect::contains accepts a rectangle that touches the edge: a control at left 600 with width 72
  // ends at x 671 and passes.
  void everyControlInsideTheWindow() {
    const QRect window(0, 0, 672, 724);
    for (const Entry &e : lateRecords())
      QVERIFY2(window.contains(rectOf(*e.record)), e.record->name);
  }

  // Each code label stands on exactly one code frame created before it (so it
  // lies above the frame), and a label that is a frame's child is on that one.
  void codeLabelsLieOnTheirFrames() {
    const std::vector<Entry> all = lateRecords();
    int labels = 0;
    for (const Entry &label : all) {
      const ControlRecord &r = *label.record;
      if (!isNamed(r, "nivo1ST") && !isNamed(r, "nivo2ST"))
        continue;
      ++labels;
      const QRect box = rectOf(r);
      // The y is top + height / 2, which is one pixel below QRect::center for even heights: top
      // 100 and height 16 give 108, where center().y() gives 107.
      const QPoint centre(box.center().x(), r.top + r.height / 2);
      const Entry *frame = nullptr;
      // Every rectangle is scanned, not only the earlier ones, so a second frame under the label's
      // centre fails even when it was created later.
      for (const Entry &f : all) {
        if (f.record->kind != Kind::Rectangle || !rectOf(*f.record).contains(centre))
          continue;
        QVERIFY2(!frame,
                 qPrintable(QStringLiteral("%1(%2) on two frames").arg(r.name).arg(r.index)));
        frame = &f;
      }
      const QString what = QStringLiteral("%1(%2)").arg(r.name).arg(r.index);
      QVERIFY2(frame, qPrintable(what + " on no frame"));
      const QRect frameRect = rectOf(*frame->record);
      // Only horizontal containment is required; a label may stick out above or below its frame.
      QVERIFY2(frameRect.left() <= box.left() && box.right() <= frameRect.right(),
               qPrintable(what));
      QVERIFY2(frame->position < label.position, qPrintable(what + " created before its frame"));
      QVERIFY(r.parent);
      // Labels whose parent is the grid's group box are checked only by position; any other parent
      // must be the frame found under the label.
      if (std::strcmp(r.parent, "GroupBox2") != 0)
        QCOMPARE(QByteArray(r.parent), QByteArray(frame->record->name));
    }
    // The count covers both prefixes together.
    QCOMPARE(labels, 24 + 17);
  }

  // Inside the grid frame the answer boxes take the focus line by line and,
  // within a line, from left to right, whatever their creation order.
  void answerBoxesTabLineByLine() {
    // index >= 0 keeps only array elements, which leaves out single check boxes such as
    // AideFlottantCB.
    std::vector<const ControlRecord *> boxes;
    for (const Entry &e : lateRecords())
      if (e.record->kind == Kind::CheckBox && e.record->index >= 0)
        boxes.push_back(e.record);
    QCOMPARE(int(boxes.size()), 13 * 5 + 24);
    // Once the list is sorted, the loop's strict check also rejects two boxes that share a tab
    // index.
    std::sort(boxes.begin(), boxes.end(),
              [](auto *a, auto *b) { return a->tabIndex < b->tabIndex; });
    for (size_t k = 1; k < boxes.size(); ++k) {
      const ControlRecord *a = boxes[k - 1], *b = boxes[k];
      QVERIFY2(a->tabIndex < b->tabIndex, b->name);
      QVERIFY2(a->index < b->index || (a->index == b->index && a->left < b->left),
               qPrintable(QStringLiteral("%1(%2) after %3(%4)")
                              .arg(b->name)
                              .arg(b->index)
                              .arg(a->name)
                              .arg(a->index)));
    }
    // find returns single controls here, so these checks place them after the last answer box in
    // the tab order.
    QVERIFY(find("AideFlottantCB").tabIndex > boxes.back()->tabIndex);
    QVERIFY(find("VerifCodagePB").tabIndex > find("AideFlottantCB").tabIndex);
  }

  // An answer box's tab position is 6 × line + column, the columns counted
  // from "NE FAIT PAS" (0) to the no-problem box (5); lines 21, 22 and 23
  // start from 127, 134 and 141.
  void answerBoxTabPositions() {
    const char *const columns[] = {"nefaitpascb",    "spontanementcb",   "totalementcb",
                                   "correctementcb", "habituellementcb", "aucunpbcb"};
    const auto lineStart = [](int line) {
      switch (line) {
      case 21:
        return 127;
      case 22:
        return 134;
      case 23:
        return 141;
      default:
        return 6 * line;
      }
    };
    int boxes = 0;
    for (const Entry &e : lateRecords()) {
      // Each record is compared with the six column names, and it can match at most one of them.
      for (int column = 0; column < 6; ++column) {
        if (std::strcmp(e.record->name, columns[column]) != 0)
          continue;
        ++boxes;
        QVERIFY2(e.record->tabIndex == lineStart(e.record->index) + column,
                 qPrintable(QStringLiteral("%1(%2) at %3")
                                .arg(e.record->name)
                                .arg(e.record->index)
                                .arg(e.record->tabIndex)));
      }
    }
    // This is the same 89 as in answerBoxesTabLineByLine, so an answer box with a name missing
    // from columns shows up as a count mismatch.
    QCOMPARE(boxes, 13 * 5 + 24);
  }

  void textsEasyToGetWrong() {
    const ControlRecord &head = find("StaticText53");
    QCOMPARE(QString::fromUtf8(head.text), QStringLiteral("Aucun adverbe ne pose pb"));
    QVERIFY(head.multiline && head.bold);
    QCOMPARE(
        QString::fromUtf8(head.tooltip),
        QStringLiteral("Cochez cette case si la personne effectue cette tâche sans difficulté. "
                       "Le fait de cocher cette case va d'office décocher les 5 cases :\n"
                       "   - NE FAIT PAS\n"
                       "   - Spontanément,\n"
                       "   - Totalement,\n"
                       "   - Correctement,\n"
                       "   - Habituellement."));

    const ControlRecord &popup = find("PatADomMD");
    QCOMPARE(popup.kind, Kind::PopupMenu);
    QCOMPARE(QString::fromUtf8(popup.text),
             QStringLiteral("Patient à domicile\nPatient en institution"));
    // Row 0 is the first line of the menu text, "Patient à domicile".
    QCOMPARE(popup.selectedRow, 0);
    QCOMPARE(QString::fromUtf8(popup.tooltip),
             QStringLiteral("Permet de précocher les variables non discriminantes. Cela simplifie "
                            "la saisie de la grill pour les patients en institution pour lesquels "
                            "ils ne font ni la cuisine ni le ménage ...."));

    const ControlRecord &verify = find("VerifCodagePB");
    QCOMPARE(QString::fromUtf8(verify.text), QStringLiteral("Vérifier le codage"));
    // The button is created hidden but is still the default button.
    QVERIFY(!verify.visible);
    QVERIFY(verify.isDefault);
  }
};

VORDANE_TEST_MAIN(TestWindow1LayoutB)
#include "tst_window1_layout_b.moc"
