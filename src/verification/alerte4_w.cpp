/*
 * Builds the fourth alert window: the shared explanation and columns, a fixed red message and a
 * button labelled Fermer, then the shared handlers.
 */
#include "verification/alertwindows.h"

using namespace alertcells;

Alerte4_W::Alerte4_W() : SingleAlert(410) {
  CreateControls();
  bindAndOpen(this);
}

void Alerte4_W::CreateControls() {
  _CreateControls0();
}

void Alerte4_W::_CreateControls0() {
  // Built once, at the first call, and reused by every later window.
  static const Records records = [] {
    Records r = {
        explanation(135, kExplanationTwoParagraphs),
        messageLine("Alerte_ST", 0, 286, 72,
                    "Cette situation peut être réelle ou liée à une sous-estimation de certaines "
                    "variables. Vérifiez les réponses aux questions posées pour les QUATRE "
                    "ADVERBES (attention à 'spontanément' et à 'habituellement')."),
        closeButton(160, 370, 87, "Fermer"),
    };
    appendColumns(r);
    return r;
  }();
  form.create(this, records);
}
