/*
 * Builds the first alert window from a fixed record table, then binds its handlers and opens it.
 * It shows a fixed question in StaticText2, with no code cells and no Alerte_ST lines, so it binds
 * its own handler table instead of calling bindAndOpen().
 */
#include "verification/alertwindows.h"

#include <QLabel>

using namespace alertcells;

Alerte1_W::Alerte1_W() : SingleAlert(234) {
  CreateControls();
  static const Binding<Alerte1_W> bindings[] = {
      {"StaticText1", Event::Open, &Alerte1_W::StaticText1_Open},
      {"StaticText2", Event::Open, &Alerte1_W::StaticText2_Open},
      {"PushButton1", Event::Action, &Alerte1_W::PushButton1_Action},
  };
  // Binding comes before open() so that the Open handlers are attached when open() runs them.
  form.bind<Alerte1_W>(this, bindings);
  form.open();
}

QLabel *Alerte1_W::StaticText2() const {
  return form.controls.get<QLabel>(QStringLiteral("StaticText2"));
}

void Alerte1_W::StaticText2_Open(QWidget *) {}

void Alerte1_W::CreateControls() {
  _CreateControls0();
}

void Alerte1_W::_CreateControls0() {
  static const ControlRecord records[] = {
      explanation(72, kExplanation),
      messageLine("StaticText2", -1, 89, 92,
                  "Vous avez codé A (\"Déplacement intérieur\") pour une personne ayant des "
                  "fonctions supérieures perturbées (\"Cohérence\" et/ou \"Orientation\" codées "
                  "C)\n\nEst-ce la réalité ?"),
      closeButton(125, 193, 168, kContinue),
  };
  form.create(this, records);
}
