/*
 * Tests the grid coding: the code of one line from its six boxes, how the 24 lines map to the 17
 * variables and their combining rules, the code each rule gives, and the GIR rank, text and letter
 * worked out from the 17 variable codes. The helpers codes and allOf build a 17-entry code list
 * that is "A" except for the chosen variables, so each GIR case names only the variables it
 * changes. Each data-driven slot reads, by name, the columns that its _data function declares.
 */
#include "grid/coding.h"
#include "testmain.h"

#include <QMap>

using grid::LineBoxes;

namespace {

// Variable indices used by the GIR cases.
enum {
  // These are positions in the 17-entry code list. Only the variables that the cases use are
  // named, which leaves gaps such as 5, 7 and 8.
  Transferts = 0,
  DeplacementsInterieurs = 1,
  Toilette = 2,
  Elimination = 3,
  Habillage = 4,
  Alimentation = 6,
  Alerter = 9,
  DeplacementsExterieurs = 10,
  Gestion = 14,
  Orientation = 15,
  Coherence = 16,
};

// 17 variable codes, all "A" but for the given ones.
QStringList codes(const QMap<int, QString> &others = {}) {
  // The QStringList(size, value) constructor fills all VariableCount entries with "A".
  QStringList result(grid::VariableCount, QStringLiteral("A"));
  // A given code overwrites the "A", and an empty string leaves that variable uncoded.
  for (auto it = others.begin(); it != others.end(); ++it)
    result[it.key()] = it.value();
  return result;
}

QMap<int, QString> allOf(std::initializer_list<int> variables, const QString &code) {
  QMap<int, QString> result;
  for (int v : variables)
    result[v] = code;
  return result;
}

} // namespace

class TestCoding : public QObject {
  Q_OBJECT

private slots:
  // Every one of the 64 box states of a line, against the rules: no box
  // checked gives nothing; the four adverbs give "C"; no adverb with the
  // no-problem box gives "A"; anything else "B".
  void lineCodeAllStates() {
    QMap<QString, int> tally;
    // Bit 0 is does-not-do, bits 1 to 4 are the four adverbs and bit 5 is no-problem. For example,
    // mask 33 (0b100001) has does-not-do and no-problem checked with no adverb, so "A" is
    // expected.
    for (int mask = 0; mask < 64; ++mask) {
      const LineBoxes boxes{bool(mask & 1), bool(mask & 2),  bool(mask & 4),
                            bool(mask & 8), bool(mask & 16), bool(mask & 32)};
      // Shifting right by one and keeping four bits gives the adverbs; mask 30 gives 0b1111, so
      // "C".
      const int adverbs = (mask >> 1) & 0b1111;
      QString expected = QStringLiteral("B");
      if (mask == 0)
        expected = QString();
      else if (adverbs == 0b1111)
        expected = QStringLiteral("C");
      else if (adverbs == 0 && boxes.noProblem)
        expected = QStringLiteral("A");
      QCOMPARE(grid::lineCode(boxes), expected);
      ++tally[expected];
    }
    // One empty state, four "C" (does-not-do and no-problem free), two "A"
    // (does-not-do free) and the rest "B".
    QCOMPARE(tally.value(QString()), 1);
    // "C" needs all four adverbs, which leaves bits 0 and 5 free, hence 4 states. "A" needs no
    // adverb and bit 5, which leaves bit 0 free, hence 2. With the one empty state, 64 − 7 = 57
    // states remain for "B".
    QCOMPARE(tally.value("C"), 4);
    QCOMPARE(tally.value("A"), 2);
    QCOMPARE(tally.value("B"), 57);
  }

  void lineCodeNamedStates_data() {
    QTest::addColumn<bool>("doesNotDo");
    QTest::addColumn<bool>("s");
    QTest::addColumn<bool>("t");
    QTest::addColumn<bool>("c");
    QTest::addColumn<bool>("h");
    QTest::addColumn<bool>("noProblem");
    QTest::addColumn<QString>("code");
    QTest::newRow("S T C without H") << false << true << true << true << false << false << "B";
    QTest::newRow("four adverbs and no-problem")
        << false << true << true << true << true << true << "C";
    // No adverb is checked and no-problem is unchecked, so this falls to "B".
    QTest::newRow("does-not-do alone") << true << false << false << false << false << false << "B";
    QTest::newRow("does-not-do and no-problem")
        << true << false << false << false << false << true << "A";
    QTest::newRow("does-not-do and four adverbs")
        << true << true << true << true << true << false << "C";
    QTest::newRow("one adverb and no-problem")
        << false << false << false << false << true << true << "B";
  }
  void lineCodeNamedStates() {
    QFETCH(bool, doesNotDo);
    QFETCH(bool, s);
    QFETCH(bool, t);
    QFETCH(bool, c);
    QFETCH(bool, h);
    QFETCH(bool, noProblem);
    QFETCH(QString, code);
    // The braced fields follow the same order as the mask bits in lineCodeAllStates.
    QCOMPARE(grid::lineCode({doesNotDo, s, t, c, h, noProblem}), code);
  }

  void lineToVariableTable() {
    const int owner[grid::LineCount] = {0, 1, 2, 2,  3,  3,  4,  4,  4,  5,  6,  6,
                                        7, 8, 9, 10, 11, 12, 13, 14, 15, 15, 16, 16};
    for (int line = 0; line < grid::LineCount; ++line)
      QCOMPARE(grid::variableOfLine(line), owner[line]);
    // This reverse check makes each variable's firstLine and lineCount span map back to the same
    // owner, so no two spans can overlap.
    for (int v = 0; v < grid::VariableCount; ++v) {
      const grid::Variable &var = grid::variable(v);
      for (int line = var.firstLine; line < var.firstLine + var.lineCount; ++line)
        QCOMPARE(owner[line], v);
    }
    using grid::Rule;
    // Copy is expected for every variable that has a single line in owner; the multi-line
    // variables carry AllSame, AnyC or Alimentation.
    const Rule rules[grid::VariableCount] = {
        Rule::Copy,         Rule::Copy, Rule::AllSame, Rule::AnyC, Rule::AllSame, Rule::Copy,
        Rule::Alimentation, Rule::Copy, Rule::Copy,    Rule::Copy, Rule::Copy,    Rule::Copy,
        Rule::Copy,         Rule::Copy, Rule::Copy,    Rule::AnyC, Rule::AnyC};
    for (int v = 0; v < grid::VariableCount; ++v)
      QCOMPARE(grid::variable(v).rule, rules[v]);
  }

  // The published table of the five two-line variables.
  void twoLineVariables_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // Toilette, Elimination, Alimentation, Orientation, Cohérence.
    QTest::addColumn<QString>("results");
    // Each result string holds one character per variable, in the order of the variables array in
    // twoLineVariables. For example, "A C" gives B for Toilette, C for Elimination, B for
    // Alimentation and C for the last two.
    QTest::newRow("A A") << "A"
                         << "A"
                         << "AAAAA";
    QTest::newRow("A B") << "A"
                         << "B"
                         << "BBBBB";
    QTest::newRow("A C") << "A"
                         << "C"
                         << "BCBCC";
    QTest::newRow("B A") << "B"
                         << "A"
                         << "BBBBB";
    QTest::newRow("B B") << "B"
                         << "B"
                         << "BBBBB";
    QTest::newRow("B C") << "B"
                         << "C"
                         << "BCCCC";
    QTest::newRow("C A") << "C"
                         << "A"
                         << "BCBCC";
    QTest::newRow("C B") << "C"
                         << "B"
                         << "BCCCC";
    QTest::newRow("C C") << "C"
                         << "C"
                         << "CCCCC";
  }
  void twoLineVariables() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, results);
    const int variables[] = {Toilette, Elimination, Alimentation, Orientation, Coherence};
    for (int k = 0; k < 5; ++k) {
      const grid::Variable &var = grid::variable(variables[k]);
      QCOMPARE(var.lineCount, 2);
      // results[k] is a QChar, and it is turned into a one-character string for the comparison.
      QCOMPARE(grid::variableCode(var.rule, {first, second}), QString(results[k]));
    }
  }

  void habillage() {
    const grid::Rule rule = grid::variable(Habillage).rule;
    const QStringList abc = {"A", "B", "C"};
    for (const QString &a : abc)
      for (const QString &b : abc)
        for (const QString &c : abc) {
          // Three equal "A" or three equal "C" keep that letter; any mix, and three "B", give "B".
          const QString expected = (a == b && b == c && a != "B") ? a : QStringLiteral("B");
          QCOMPARE(grid::variableCode(rule, {a, b, c}), expected);
        }
    QCOMPARE(grid::variableCode(rule, {"A", "A", "C"}), QString("B"));
    QCOMPARE(grid::variableCode(rule, {"C", "C", "C"}), QString("C"));
  }

  // Any uncoded line leaves its variable uncoded, whatever the rule.
  void emptyLineEmptiesVariable() {
    for (int v = 0; v < grid::VariableCount; ++v) {
      const grid::Variable &var = grid::variable(v);
      // Each line is emptied in turn while the others stay "C", the letter most likely to carry
      // through a rule.
      for (int empty = 0; empty < var.lineCount; ++empty) {
        QStringList lines(var.lineCount, QStringLiteral("C"));
        lines[empty] = QString();
        QCOMPARE(grid::variableCode(var.rule, lines), QString());
      }
    }
    // A coded single line passes through Copy unchanged.
    QCOMPARE(grid::variableCode(grid::Rule::Copy, {"B"}), QString("B"));
  }

  void gir_data() {
    // rank is the expected girRank and gir the expected girText; a row with any empty code expects
    // rank 0 and empty text.
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<int>("rank");
    QTest::addColumn<QString>("gir");
    // With these eight at "C" and the rest at "A", the expected rank is 1.
    const int eight[] = {Coherence,    Orientation, Toilette,   Habillage,
                         Alimentation, Elimination, Transferts, DeplacementsInterieurs};
    QMap<int, QString> allC;
    for (int v : eight)
      allC[v] = "C";
    QTest::newRow("all A") << codes() << 13 << "6";
    QTest::newRow("A 4440") << codes(allC) << 1 << "1";
    QTest::newRow("A 4380 exactly")
        << codes(allOf({Coherence, Orientation, Toilette, Habillage, Elimination, Transferts,
                        DeplacementsInterieurs},
                       "C"))
        << 1 << "1";
    QTest::newRow("A 4340") << codes(allOf({Coherence, Orientation, Toilette, Elimination,
                                            Transferts, DeplacementsInterieurs},
                                           "C"))
                            << 2 << "2";
    QTest::newRow("A 4140 exactly")
        << codes(allOf({Coherence, Orientation, Toilette, Elimination, Transferts}, "C")) << 2
        << "2";
    QTest::newRow("A 3400") << codes(allOf({Coherence, Orientation, DeplacementsInterieurs}, "C"))
                            << 3 << "2";
    QTest::newRow("B 2220, negative weight")
        << codes(allOf({Coherence, Transferts, DeplacementsInterieurs}, "C")) << 4 << "2";
    QTest::newRow("E 1200 after B 2000")
        << codes(allOf({Orientation, Transferts}, "C")) << 8 << "3";
    QMap<int, QString> b2016 = allOf({Orientation, Transferts}, "C");
    // This mixes letters: Toilette at "B" with Orientation and Transferts at "C", which gives rank
    // 4.
    b2016[Toilette] = "B";
    QTest::newRow("B 2016 exactly") << codes(b2016) << 4 << "2";
    QTest::newRow("B 1920 then E 1400")
        << codes(allOf({Orientation, Transferts, DeplacementsInterieurs}, "C")) << 8 << "3";
    QTest::newRow("C 1700 exactly") << codes(allOf({Transferts, DeplacementsInterieurs, Elimination,
                                                    Alimentation, Toilette, Habillage},
                                                   "C"))
                                    << 5 << "2";
    QTest::newRow("C 1620")
        << codes(allOf({Transferts, DeplacementsInterieurs, Elimination, Alimentation}, "C")) << 6
        << "2";
    QTest::newRow("D 4000") << codes(allOf({Alimentation, Transferts}, "C")) << 7 << "2";
    QTest::newRow("E 1200 exactly after D 2000")
        << codes(allOf({Toilette, Habillage, Alimentation}, "C")) << 8 << "3";
    QTest::newRow("F 1000") << codes(allOf({Toilette, Habillage}, "C")) << 9 << "3";
    QTest::newRow("G 800 exactly")
        << codes(allOf({Toilette, Habillage, Alimentation, Elimination}, "B")) << 10 << "4";
    QTest::newRow("H 4000 exactly") << codes(allOf({Toilette, Habillage}, "B")) << 11 << "4";
    QTest::newRow("H 2000 exactly") << codes(allOf({Toilette}, "B")) << 12 << "5";
    // These three variables at "C" still give rank 13, the same as all "A".
    QTest::newRow("non-discriminant C only")
        << codes(allOf({Alerter, DeplacementsExterieurs, Gestion}, "C")) << 13 << "6";
    // An empty code gives rank 0 and empty text even for Gestion, whose "C" alone leaves the rank
    // at 13.
    QTest::newRow("Gestion empty") << codes({{Gestion, ""}}) << 0 << "";
    QMap<int, QString> lastEmpty = allC;
    lastEmpty[Coherence] = "";
    // All eight variables of the rank-1 case are kept except Cohérence, which is emptied, and that
    // alone yields rank 0.
    QTest::newRow("Cohérence empty") << codes(lastEmpty) << 0 << "";
  }
  void gir() {
    QFETCH(QStringList, codes);
    QFETCH(int, rank);
    QFETCH(QString, gir);
    QCOMPARE(grid::girRank(codes), rank);
    QCOMPARE(grid::girText(codes), gir);
  }

  void letter() {
    // Déplacements extérieurs down, Alerter across.
    const char *table[3] = {"ABC", "BBC", "CCC"};
    const QStringList abc = {"A", "B", "C"};
    for (int d = 0; d < 3; ++d)
      for (int a = 0; a < 3; ++a)
        QCOMPARE(grid::girLetter(abc[d], abc[a]), QString(QChar::fromLatin1(table[d][a])));
  }
};

VORDANE_TEST_MAIN(TestCoding)
#include "tst_coding.moc"
