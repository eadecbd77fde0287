/*
 * Computes the four coherence checks from a set of variable codes. Each checkN returns whether its
 * alert fires, which variables' cells to mark red, bold or white, and which message lines to show;
 * checkCoherence() gathers the results in check order. Codes are compared as exact text, so a code
 * other than the one asked for never counts.
 */
#include "verification/coherence.h"

#include <initializer_list>

namespace verification {

namespace {

bool isCoded(const Codes &codes, int v, const char *code) {
  return codes[v] == QLatin1String(code);
}

bool anyCoded(const Codes &codes, std::initializer_list<int> variables, const char *code) {
  for (int v : variables)
    if (isCoded(codes, v, code))
      return true;
  return false;
}

// Indoor mobility coded A for a person whose Cohérence or Orientation is C.
bool indoorMobilityDoubtful(const Codes &codes) {
  return isCoded(codes, 1, "A") && anyCoded(codes, {16, 15}, "C");
}

CheckResult check1(const Codes &codes) {
  CheckResult r;
  r.fires = indoorMobilityDoubtful(codes);
  return r;
}

CheckResult check2(const Codes &codes) {
  CheckResult r;
  int cCount = 0;
  // Each C among these four variables is flagged even when the check does not fire.
  for (int v : {16, 15, 0, 1}) {
    if (isCoded(codes, v, "C")) {
      ++cCount;
      r.flagged.append(v);
    }
  }
  if (cCount >= 1) {
    int aCount = 0;
    for (int v : {2, 3, 4, 6})
      if (isCoded(codes, v, "A"))
        ++aCount;
    // It needs at least two A's. For example, 16 = C with 2 = A, 3 = A, 4 = B and 6 = C fires,
    // flags 16, 2 and 3, and fills 4 and 6 white.
    if (aCount > 1) {
      r.fires = true;
      for (int v : {2, 3, 4, 6}) {
        if (isCoded(codes, v, "A"))
          r.flagged.append(v);
        else
          r.whiteFilled.append(v);
      }
      r.lines.append(underEstimationMessage());
    }
  }
  // This test is independent of the block above and can fire the check on its own, so the result
  // carries no line, one line or two.
  if (indoorMobilityDoubtful(codes)) {
    r.fires = true;
    r.flagged.append(1);
    r.lines.append(indoorMobilityQuestion());
  }
  return r;
}

CheckResult check3(const Codes &codes) {
  CheckResult r;
  r.fires = anyCoded(codes, {15, 16}, "C") && anyCoded(codes, {10, 14, 13, 7}, "A");
  if (!r.fires)
    return r;
  for (int v : {15, 16})
    if (isCoded(codes, v, "C"))
      r.boldOnly.append(v);
  for (int v : {10, 14, 13, 7})
    if (isCoded(codes, v, "A"))
      r.flagged.append(v);
  return r;
}

CheckResult check4(const Codes &codes) {
  CheckResult r;
  int bCount = 0;
  int cCount = 0;
  for (int v : {2, 4, 3, 6}) {
    if (isCoded(codes, v, "B")) {
      ++bCount;
      r.boldOnly.append(v);
    } else if (isCoded(codes, v, "C")) {
      ++cCount;
      r.boldOnly.append(v);
    }
  }
  int aCount = 0;
  // The condition holds with two or more C's, or with one C and the other three B: B, B, B, C
  // passes, while B, B, C, A does not.
  if (cCount > 1 || (bCount > 2 && cCount == 1)) {
    for (int v : {0, 1, 15, 16}) {
      if (isCoded(codes, v, "A")) {
        ++aCount;
        r.flagged.append(v);
      }
    }
  }
  // The check fires only when all four of 0, 1, 15 and 16 are A; the bold names and red marks are
  // collected even when it does not.
  r.fires = aCount == 4;
  return r;
}

} // namespace

CheckResults checkCoherence(const Codes &codes) {
  return {check1(codes), check2(codes), check3(codes), check4(codes)};
}

QString underEstimationMessage() {
  return QStringLiteral(
      "Cette situation peut être réelle ou liée à une sous-estimation de certaines "
      "variables. Vérifiez les réponses aux questions posées pour les QUATRE "
      "ADVERBES (attention à 'spontanément' et à 'habituellement' ...).");
}

QString indoorMobilityQuestion() {
  return QStringLiteral("Attention : Le codage pour le déplacement intérieur est-il bien A ?");
}

QString allClearMessage() {
  return QStringLiteral("Il n'y a aucune incohérence évidente dans cette évaluation.");
}

} // namespace verification
