#include "grid/coding.h"

#include <QtGlobal>

#include <algorithm>
#include <limits>

namespace grid {

namespace {

const QString A = QStringLiteral("A");
const QString B = QStringLiteral("B");
const QString C = QStringLiteral("C");

// By grid variable: Transferts, Déplacements intérieurs, Toilette (haut,
// bas), Elimination (urinaire, fécale), Habillage (haut, moyen, bas), Cuisine,
// Alimentation (se servir, manger), Suivi du traitement, Ménage, Alerter,
// Déplacements extérieurs, Transports, Activités temps libre, Achats,
// Gestion, Orientation (dans le temps, dans l'espace), Cohérence
// (communication, comportement).
constexpr std::array<Variable, VariableCount> Variables = {{
    {0, 1, Rule::Copy},
    {1, 1, Rule::Copy},
    {2, 2, Rule::AllSame},
    {4, 2, Rule::AnyC},
    {6, 3, Rule::AllSame},
    {9, 1, Rule::Copy},
    {10, 2, Rule::Alimentation},
    {12, 1, Rule::Copy},
    {13, 1, Rule::Copy},
    {14, 1, Rule::Copy},
    {15, 1, Rule::Copy},
    {16, 1, Rule::Copy},
    {17, 1, Rule::Copy},
    {18, 1, Rule::Copy},
    {19, 1, Rule::Copy},
    {20, 2, Rule::AnyC},
    {22, 2, Rule::AnyC},
}};

// The discriminant variables, in the order every group examines them:
// Cohérence, Orientation, Toilette, Habillage, Alimentation, Elimination,
// Transferts, Déplacements intérieurs.
constexpr std::array<int, 8> Discriminants = {16, 15, 2, 4, 6, 3, 0, 1};

struct Weight {
  int c; // added when the variable is coded "C"
  int b; // added when it is coded "B"
};

struct Threshold {
  int score; // reached when the group score is at least this
  int rank;
};

struct Group {
  std::array<Weight, 8> weights; // in the order of Discriminants
  std::array<Threshold, 3> thresholds;
  int thresholdCount;
};

// The last group ranks every score: its final threshold is the lowest score
// possible.
constexpr int AnyScore = std::numeric_limits<int>::min();

// Weights C / B in the order of Discriminants, then thresholds from the top.
// clang-format off
constexpr std::array<Group, 8> Groups = {{
    /* A */ {{{{2000, 0},   {1200, 0},   {40, 16},     {40, 16},     {60, 20},     {100, 16},    {800, 120},   {200, 32}}},
             {{{4380, 1}, {4140, 2}, {3390, 3}}}, 3},
    /* B */ {{{{1500, 320}, {1200, 120}, {40, 16},     {40, 16},     {60, 0},      {100, 16},    {800, 120},   {-80, -40}}},
             {{{2016, 4}}}, 1},
    /* C */ {{{{0, 0},      {0, 0},      {40, 16},     {40, 16},     {60, 20},     {160, 20},    {1000, 200},  {400, 40}}},
             {{{1700, 5}, {1432, 6}}}, 2},
    /* D */ {{{{0, 0},      {0, 0},      {0, 0},       {0, 0},       {2000, 200},  {400, 200},   {2000, 200},  {200, 0}}},
             {{{2400, 7}}}, 1},
    /* E */ {{{{400, 0},    {400, 0},    {400, 100},   {400, 100},   {400, 100},   {800, 100},   {800, 100},   {200, 0}}},
             {{{1200, 8}}}, 1},
    /* F */ {{{{200, 100},  {200, 100},  {500, 100},   {500, 100},   {500, 100},   {500, 100},   {500, 100},   {200, 0}}},
             {{{800, 9}}}, 1},
    /* G */ {{{{150, 0},    {150, 0},    {300, 200},   {300, 200},   {500, 200},   {500, 200},   {400, 200},   {200, 100}}},
             {{{650, 10}}}, 1},
    /* H */ {{{{0, 0},      {0, 0},      {3000, 2000}, {3000, 2000}, {3000, 2000}, {3000, 2000}, {1000, 2000}, {1000, 1000}}},
             {{{4000, 11}, {2000, 12}, {AnyScore, 13}}}, 3},
}};
// clang-format on

} // namespace

QString lineCode(const LineBoxes &boxes) {
  const bool anyAdverb = boxes.s || boxes.t || boxes.c || boxes.h;
  if (!anyAdverb && !boxes.doesNotDo && !boxes.noProblem)
    return QString();
  if (boxes.s && boxes.t && boxes.c && boxes.h)
    return C;
  if (!anyAdverb && boxes.noProblem)
    return A;
  return B;
}

int variableOfLine(int line) {
  Q_ASSERT(line >= 0 && line < LineCount);
  const auto owner = std::find_if(Variables.begin(), Variables.end(), [line](const Variable &v) {
    return line >= v.firstLine && line < v.firstLine + v.lineCount;
  });
  return int(owner - Variables.begin());
}

const Variable &variable(int variable) {
  Q_ASSERT(variable >= 0 && variable < VariableCount);
  return Variables[variable];
}

QString variableCode(Rule rule, const QStringList &lineCodes) {
  if (lineCodes.isEmpty() || lineCodes.contains(QString()))
    return QString();
  const bool allA = lineCodes.count(A) == lineCodes.size();
  const bool allC = lineCodes.count(C) == lineCodes.size();
  const bool anyC = lineCodes.contains(C);
  switch (rule) {
  case Rule::Copy:
    return lineCodes.first();
  case Rule::AllSame:
    return allA ? A : allC ? C : B;
  case Rule::AnyC:
    return allA ? A : anyC ? C : B;
  case Rule::Alimentation:
    // One "C" with no "A" beside it: "A" and "C" together give "B".
    return allA ? A : (anyC && !lineCodes.contains(A)) ? C : B;
  }
  return QString();
}

int girRank(const QStringList &variableCodes) {
  Q_ASSERT(variableCodes.size() == VariableCount);
  if (std::any_of(variableCodes.cbegin(), variableCodes.cend(),
                  [](const QString &code) { return code.isEmpty(); }))
    return 0;
  // The discriminants' codes, read once for all the groups.
  enum class Code { A, B, C };
  std::array<Code, Discriminants.size()> codes;
  for (std::size_t k = 0; k < Discriminants.size(); ++k) {
    const QString &code = variableCodes[Discriminants[k]];
    codes[k] = code == C ? Code::C : code == B ? Code::B : Code::A;
  }
  for (const Group &group : Groups) {
    int score = 0;
    for (std::size_t k = 0; k < Discriminants.size(); ++k) {
      if (codes[k] == Code::C)
        score += group.weights[k].c;
      else if (codes[k] == Code::B)
        score += group.weights[k].b;
    }
    for (int t = 0; t < group.thresholdCount; ++t)
      if (score >= group.thresholds[t].score)
        return group.thresholds[t].rank;
  }
  Q_UNREACHABLE(); // the last group ranks every score
  return 13;
}

QString girText(const QStringList &variableCodes) {
  // GIR of each rank, 1 to 13.
  static constexpr std::array<char, 14> GirOfRank = {0,   '1', '2', '2', '2', '2', '2',
                                                     '2', '3', '3', '4', '4', '5', '6'};
  const int rank = girRank(variableCodes);
  return rank == 0 ? QString() : QString(QChar::fromLatin1(GirOfRank[rank]));
}

QString girLetter(const QString &deplacementsExterieurs, const QString &alerter) {
  if (deplacementsExterieurs == C || alerter == C)
    return C;
  if (deplacementsExterieurs == B || alerter == B)
    return B;
  return A;
}

} // namespace grid
