#include "evaluation/window1.h"

#include "toolkit/seams.h"
#include "verification/alertwindows.h"
#include "verification/coherence.h"

#include <QLabel>

namespace {

// Creates, marks and shows the alert window of a check that fires; a check
// that does not fire creates nothing. Returns whether a window was shown.
template <class W> bool showAlert(const verification::CheckResult &result) {
  if (!result.fires)
    return false;
  W *window = W::instance();
  window->mark(result);
  dialogs().showModal(window);
  return true;
}

} // namespace

// Runs the four coherence checks on this window's variable codes and shows
// the alert window of each check that fires, one after the other; says so
// when none fires. Nothing of this window changes.
void Window1::VerifCodagePB_Action(QWidget *) {
  verification::Codes codes;
  for (int v = 0; v < 17; ++v)
    codes[v] = nivo2ST(v)->text();
  const verification::CheckResults results = verification::checkCoherence(codes);

  bool found = false;
  found |= showAlert<Alerte1_W>(results[0]);
  found |= showAlert<Alerte2_W>(results[1]);
  found |= showAlert<Alerte3_W>(results[2]);
  found |= showAlert<Alerte4_W>(results[3]);
  if (!found)
    dialogs().messageBox(verification::allClearMessage());
}
