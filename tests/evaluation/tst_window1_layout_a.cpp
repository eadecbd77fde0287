#include "evaluation/window1_layout.h"
#include "testmain.h"

#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

std::vector<ControlRecord> firstThreeSteps() {
  std::vector<ControlRecord> all;
  for (auto step : {window1layout::step0(), window1layout::step1(), window1layout::step2()})
    all.insert(all.end(), step.begin(), step.end());
  return all;
}

QString key(const ControlRecord &r) {
  return r.index < 0 ? QString::fromUtf8(r.name)
                     : QStringLiteral("%1_%2").arg(QString::fromUtf8(r.name)).arg(r.index);
}

QRect rect(const ControlRecord &r) {
  return QRect(r.left, r.top, r.width, r.height);
}

const ControlRecord *find(const std::vector<ControlRecord> &all, const char *name, int index = -1) {
  for (const auto &r : all)
    if (qstrcmp(r.name, name) == 0 && r.index == index)
      return &r;
  return nullptr;
}

const char *const kBoxArrays[] = {"nefaitpascb", "spontanementcb", "totalementcb", "correctementcb",
                                  "habituellementcb"};

} // namespace

class TestWindow1LayoutA : public QObject {
  Q_OBJECT

private slots:
  void stepsHoldThirtyControlsEach() {
    QCOMPARE(window1layout::step0().size(), 30u);
    QCOMPARE(window1layout::step1().size(), 30u);
    QCOMPARE(window1layout::step2().size(), 30u);
  }

  // Every (name, index) pair is created once, and the arrays of these rows
  // hold exactly their elements: boxes of lines 0 to 10, name labels 0 to 7.
  void eachControlIsCreatedOnce() {
    const auto all = firstThreeSteps();
    QSet<QString> seen;
    std::map<QString, std::set<int>> elements;
    for (const auto &r : all) {
      QVERIFY2(!seen.contains(key(r)), qPrintable(key(r)));
      seen.insert(key(r));
      if (r.index >= 0)
        elements[QString::fromUtf8(r.name)].insert(r.index);
    }
    std::set<int> lines, variables;
    for (int i = 0; i <= 10; ++i)
      lines.insert(i);
    for (int v = 0; v <= 7; ++v)
      variables.insert(v);
    QCOMPARE(elements.size(), 6u);
    for (const char *array : kBoxArrays)
      QVERIFY2(elements[QString::fromUtf8(array)] == lines, array);
    QVERIFY(elements[QStringLiteral("VariableST")] == variables);
  }

  // Every control lies inside the window, and inside its group box, which is
  // created before it (so it lies under it).
  void controlsLieInsideWindowAndParent() {
    const auto all = firstThreeSteps();
    const QRect window(0, 0, 672, 724);
    for (size_t i = 0; i < all.size(); ++i) {
      const auto &r = all[i];
      QVERIFY2(window.contains(rect(r)), qPrintable(key(r)));
      if (!r.parent)
        continue;
      const auto parent = std::find_if(all.begin(), all.begin() + i, [&](const ControlRecord &p) {
        return qstrcmp(p.name, r.parent) == 0 && p.index < 0;
      });
      QVERIFY2(parent != all.begin() + i, qPrintable(key(r)));
      QCOMPARE(parent->kind, Kind::GroupBox);
      QVERIFY2(rect(*parent).contains(rect(r)), qPrintable(key(r)));
    }
  }

  // Siblings overlap only where the layout means it: two identity labels run
  // under their fields, and line 5's boxes cover the last pixel row of line
  // 4's. The control created later is the one on top.
  void onlyTheKnownSiblingsOverlap() {
    const auto all = firstThreeSteps();
    QStringList overlaps;
    for (size_t i = 0; i < all.size(); ++i)
      for (size_t j = i + 1; j < all.size(); ++j) {
        const auto &under = all[i];
        const auto &over = all[j];
        if (qstrcmp(under.parent ? under.parent : "", over.parent ? over.parent : "") == 0 &&
            rect(under).intersects(rect(over)))
          overlaps << key(under) + QStringLiteral(" < ") + key(over);
      }
    overlaps.sort();
    QStringList expected = {"StaticText46 < DateNaissanceEF", "StaticText47 < AgeEF"};
    for (const char *array : kBoxArrays) {
      expected << QStringLiteral("%1_4 < %1_5").arg(QString::fromUtf8(array));
      const QRect shared = rect(*find(all, array, 4)).intersected(rect(*find(all, array, 5)));
      QCOMPARE(shared.height(), 1);
    }
    expected.sort();
    QCOMPARE(overlaps, expected);
  }

  void columnHeadsCarryTheirTooltips() {
    const auto all = firstThreeSteps();
    const std::pair<const char *, const char *> heads[] = {
        {"StaticText6", "Cochez cette case si la personne ne fait pas du tout cette tâche. Le fait "
                        "de cocher cette case va d'office cocher les 4 cases :\n"
                        "   - Spontanément,\n"
                        "   - Totalement,\n"
                        "   - Correctement,\n"
                        "   - Habituellement."},
        {"StaticText7", "Ne fait pas Spontanément : Cochez cette case si la personne NE fait PAS "
                        "spontanément la tâche"},
        {"StaticText8", "Ne fait pas Totalement : Cochez cette case si la personne NE fait PAS "
                        "totalement la tâche"},
        {"StaticText9", "Ne fait pas Correctement : Cochez cette case si la personne NE fait PAS "
                        "correctement la tâche"},
        {"StaticText10", "Ne fait pas Habituellement : Cochez cette case si la personne NE fait "
                         "PAS habituellement la tâche"},
    };
    for (const auto &[name, tooltip] : heads) {
      const ControlRecord *head = find(all, name);
      QVERIFY2(head, name);
      QVERIFY2(head->tooltip, name);
      QCOMPARE(QString::fromUtf8(head->tooltip), QString::fromUtf8(tooltip));
    }
    // The heads are the only controls of these rows with a tooltip.
    const auto withTooltip =
        std::count_if(all.begin(), all.end(), [](const ControlRecord &r) { return r.tooltip; });
    QCOMPARE(withTooltip, 5);
  }

  // Line 4 stands one pixel below the 20-pixel rhythm, level with its label.
  void lineFourStandsOnePixelLower() {
    const auto all = firstThreeSteps();
    for (const char *array : kBoxArrays) {
      QCOMPARE(find(all, array, 4)->top, 253);
      QCOMPARE(find(all, array, 3)->top, 232);
      QCOMPARE(find(all, array, 5)->top, 272);
    }
    QCOMPARE(find(all, "VariableST", 3)->top, 253);
  }

  // Tab visits the identity fields in reading order, and the boxes line by
  // line from left to right; labels never take the focus.
  void tabOrderFollowsTheGrid() {
    const auto all = firstThreeSteps();
    auto focusableIn = [&](const char *parent) {
      std::vector<ControlRecord> children;
      for (const auto &r : all)
        if (r.parent && qstrcmp(r.parent, parent) == 0 && r.focusable)
          children.push_back(r);
      std::stable_sort(children.begin(), children.end(),
                       [](const auto &a, const auto &b) { return a.tabIndex < b.tabIndex; });
      return children;
    };

    QStringList identity;
    for (const auto &r : focusableIn("GroupBox1"))
      identity << key(r);
    QCOMPARE(identity, QStringList({"NomEF", "PrenomEF", "EvaluateurEF", "AdresseEF", "DossierEF",
                                    "DateNaissanceEF", "AgeEF", "DateEvalEF"}));

    const auto boxes = focusableIn("GroupBox2");
    QCOMPARE(boxes.size(), 55u);
    for (size_t i = 1; i < boxes.size(); ++i) {
      const auto &a = boxes[i - 1];
      const auto &b = boxes[i];
      QVERIFY2(a.tabIndex < b.tabIndex, qPrintable(key(b)));
      QVERIFY2(a.index < b.index || (a.index == b.index && a.left < b.left), qPrintable(key(b)));
    }

    for (const auto &r : all)
      if (r.kind == Kind::Label)
        QVERIFY2(!r.focusable, qPrintable(key(r)));
  }

  // Group boxes keep the default size; every other control is in size 10.
  // Of the labels inside the grid frame only "6- Cuisine" and
  // "8- Suivi du traitement" are in plain text.
  void textSizesAndBoldLabels() {
    QStringList plain;
    for (const auto &r : firstThreeSteps()) {
      QCOMPARE(r.textSize, r.kind == Kind::GroupBox ? 0 : 10);
      if (r.kind == Kind::Label && qstrcmp(r.parent, "GroupBox2") == 0 && !r.bold)
        plain << QString::fromUtf8(r.text);
    }
    QCOMPARE(plain, QStringList({"6- Cuisine", "8- Suivi du traitement"}));
  }
};

VORDANE_TEST_MAIN(TestWindow1LayoutA)
#include "tst_window1_layout_a.moc"
