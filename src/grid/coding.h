#pragma once

#include <QString>
#include <QStringList>

#include <array>

// AGGIR 2008 coding: from the answer boxes of a grid line to its line code,
// from line codes to variable codes, and from the 17 variable codes to the
// GIR. Codes are the texts "", "A", "B" and "C"; the empty text means "not
// coded yet".
namespace grid {

inline constexpr int LineCount = 24;
inline constexpr int VariableCount = 17;

// Grid variables read by the GIR letter.
inline constexpr int Alerter = 9;
inline constexpr int DeplacementsExterieurs = 10;

// Lines answered "no problem" at once for a patient living in an institution,
// in the order they are set.
inline constexpr std::array<int, 7> InstitutionLines = {9, 12, 13, 16, 17, 18, 19};

// The six answer boxes of one grid line.
struct LineBoxes {
  bool doesNotDo = false; // "NE FAIT PAS"
  bool s = false;         // spontanément
  bool t = false;         // totalement
  bool c = false;         // correctement
  bool h = false;         // habituellement
  bool noProblem = false; // "Aucun adverbe ne pose pb"
};

// Line code of a grid line from its six boxes.
QString lineCode(const LineBoxes &boxes);

// How the line codes of a variable make its code.
enum class Rule {
  Copy,        // one line: its code
  AllSame,     // "A" if all "A", "C" if all "C", else "B"
  AnyC,        // "A" if all "A", "C" if any "C", else "B"
  Alimentation // "A" if both "A", "C" if one "C" and the other "B" or "C", else "B"
};

struct Variable {
  int firstLine; // a variable's lines are consecutive
  int lineCount;
  Rule rule;
};

// The grid variable (0..16) that owns grid line `line` (0..23).
int variableOfLine(int line);
// Lines and combining rule of grid variable `variable` (0..16).
const Variable &variable(int variable);

// Variable code from the codes of the variable's lines, in line order. Any
// empty line code makes the variable code empty.
QString variableCode(Rule rule, const QStringList &lineCodes);

// GIR rank (1..13) of 17 complete variable codes, 0 when any code is empty.
int girRank(const QStringList &variableCodes);
// GIR text of 17 variable codes: "" while any code is empty, else "1" to "6"
// (without the letter that GIR 5 and 6 carry).
QString girText(const QStringList &variableCodes);
// The letter of GIR 5 and 6: the worse of the codes of Déplacements
// extérieurs and Alerter.
QString girLetter(const QString &deplacementsExterieurs, const QString &alerter);

} // namespace grid
