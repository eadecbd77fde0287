/*
 * Builds the second alert window, whose message lines are filled from check2's result: its own
 * layout of the two columns of code cells, two empty Alerte_ST lines, then the shared handlers.
 */
#include "verification/alertwindows.h"

using namespace alertcells;

Alerte2_W::Alerte2_W() : SingleAlert(457) {
  CreateControls();
  bindAndOpen(this);
}

void Alerte2_W::CreateControls() {
  _CreateControls0();
}

// The message lines start empty: the check writes them.
void Alerte2_W::_CreateControls0() {
  static const Records records = [] {
    Records r = {
        explanation(135, kExplanationTwoParagraphs),
        messageLine("Alerte_ST", 0, 286, 72, ""),
        closeButton(118, 414, 171, kContinue),
    };
    for (int row = 0; row < 4; ++row)
      appendCell(r, kLeftColumn[row], 145, 160 + 28 * row);
    for (int row = 0; row < 4; ++row)
      appendCell(r, kRightColumn[row], 314, 160 + 28 * row);
    // Index 1, below the columns, so that mark() can write a second line into Alerte_ST(1).
    r.push_back(messageLine("Alerte_ST", 1, 366, 36, ""));
    for (int row = 0; row < 4; ++row)
      r.push_back(nameLabel(kRightColumn[row], 227, 163 + 28 * row));
    for (int row = 3; row >= 0; --row)
      r.push_back(nameLabel(kLeftColumn[row], 48, 163 + 28 * row));
    return r;
  }();
  form.create(this, records);
}
