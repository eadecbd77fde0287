#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace verification {

// The 17 variable codes by grid variable: "A", "B", "C" (or empty).
using Codes = std::array<QString, 17>;

// What one coherence check decided and what it writes into its alert window.
// The lists hold grid variables in the order the check writes them.
struct CheckResult {
  bool fires = false;          // the alert window is to be shown
  QList<int> flagged = {};     // name label bold and rectangle in the flag colour
  QList<int> boldOnly = {};    // name label bold, rectangle untouched
  QList<int> whiteFilled = {}; // rectangle filled white, label untouched
  QStringList lines = {};      // alert message lines: lines[k] goes to line k
};

// The four checks, in the order 1, 2, 3, 4. A check that does not fire may
// still have written marks (checks 2 and 4): they belong to a window that is
// closed unshown, so nobody sees them.
using CheckResults = std::array<CheckResult, 4>;

CheckResults checkCoherence(const Codes &codes);

// Message lines written by check 2.
QString underEstimationMessage();
QString indoorMobilityQuestion();
// Shown when no check fires.
QString allClearMessage();

} // namespace verification
