// Grid coding of the evaluation window: the answer-box rules, the line and
// variable codes, the GIR, the place-of-life preset and the new grid.

#include "window1.h"

#include "grid/coding.h"
#include "toolkit/seams.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

bool isChecked(QWidget *box) {
  // The cast is unchecked, so the sender must be a check box, as it is for the box bindings.
  return static_cast<QCheckBox *>(box)->isChecked();
}

// The four adverb boxes of a line, S, T, C and H in this order.
std::array<QCheckBox *, 4> adverbs(const Window1 &w, int line) {
  // The order matches the S, T, C and H columns of a line.
  return {w.spontanementcb(line), w.totalementcb(line), w.correctementcb(line),
          w.habituellementcb(line)};
}

void setAdverbs(const Window1 &w, int line, bool checked) {
  for (QCheckBox *box : adverbs(w, line))
    box->setChecked(checked);
}

// Shared by the four adverb boxes.
void adverbAction(Window1 &w, QWidget *sender) {
  const int line = w.form.Index(sender);
  // Checking an adverb clears "no problem" and may ask about three adverbs. Unchecking one clears
  // "does not do", which stands for all four being checked. The codes are recomputed in both
  // cases.
  if (isChecked(sender)) {
    w.aucunpbcb(line)->setChecked(false);
    w.Check3Adv(line);
  } else {
    w.nefaitpascb(line)->setChecked(false);
  }
  w.verifnivo1(line);
  w.verifnivo2(line);
}

} // namespace

void Window1::verifnivo1(int line) {
  nivo1ST(line)->setText(grid::lineCode({
      .doesNotDo = nefaitpascb(line)->isChecked(),
      .s = spontanementcb(line)->isChecked(),
      .t = totalementcb(line)->isChecked(),
      .c = correctementcb(line)->isChecked(),
      .h = habituellementcb(line)->isChecked(),
      .noProblem = aucunpbcb(line)->isChecked(),
  }));
}

void Window1::verifnivo2(int line) {
  const int v = grid::variableOfLine(line);
  const grid::Variable &variable = grid::variable(v);
  QStringList lineCodes;
  lineCodes.reserve(variable.lineCount);
  for (int l = variable.firstLine; l < variable.firstLine + variable.lineCount; ++l)
    lineCodes << nivo1ST(l)->text();
  nivo2ST(v)->setText(grid::variableCode(variable.rule, lineCodes));
  CalculGIR();
}

void Window1::CalculGIR() {
  QStringList codes;
  codes.reserve(grid::VariableCount);
  for (int v = 0; v < grid::VariableCount; ++v)
    codes << nivo2ST(v)->text();
  const QString gir = grid::girText(codes);
  GIRST()->setText(gir);
  // An empty GIR hides the check button. A GIR of exactly 5 or 6 gets its letter from the
  // external-moves and alert variable codes before the button is shown.
  if (gir.isEmpty()) {
    VerifCodagePB()->setVisible(false);
    return;
  }
  if (gir == QLatin1String("5") || gir == QLatin1String("6"))
    AddLettreGIR56();
  VerifCodagePB()->setVisible(true);
}

void Window1::AddLettreGIR56() {
  const QString gir = GIRST()->text();
  // Once a letter has been added, the text is no longer exactly 5 or 6, so a second call adds
  // nothing, unless girLetter gave an empty text.
  if (gir != QLatin1String("5") && gir != QLatin1String("6"))
    return;
  GIRST()->setText(gir + grid::girLetter(nivo2ST(grid::DeplacementsExterieurs)->text(),
                                         nivo2ST(grid::Alerter)->text()));
}

void Window1::Check3Adv(int line) {
  if (PasCheck3Adv)
    return;
  int checked = 0;
  for (QCheckBox *box : adverbs(*this, line))
    checked += box->isChecked();
  // Only exactly three checked adverbs raise the question; two or four pass silently. Answering No
  // unchecks all four, and the caller then recomputes the codes.
  if (checked != 3)
    return;
  MessageDialogRequest question;
  question.icon = MessageDialogRequest::Icon::Caution;
  question.message = QStringLiteral("Vous avez coché TROIS ADVERBES pour cette variable...\n"
                                    "Confirmez-vous qu'il ne s'agit pas d'une situation où il "
                                    "faut tout faire à la place, tout 'faire faire' ou tout "
                                    "refaire à chaque fois ?");
  question.explanation = QStringLiteral("Si vous choisissez NON, les cases seront décochées. ");
  question.actionButton = QStringLiteral("Oui");
  question.alternateButton = QStringLiteral("Non");
  switch (dialogs().messageDialog(question)) {
  case Dialogs::Button::Action:
    break;
  case Dialogs::Button::Alternate:
    setAdverbs(*this, line, false);
    break;
  case Dialogs::Button::Cancel:
    dialogs().messageBox(QStringLiteral("Err du logiciel, le clic sur Annuler n'est pas possible"));
    break;
  case Dialogs::Button::Dismissed: // closed without an answer: the line stays as it is
    break;
  }
}

void Window1::nefaitpascb_Action(QWidget *sender) {
  const int line = form.Index(sender);
  // Checking "does not do" checks all four adverbs without the three-adverb question and clears
  // "no problem". Unchecking it leaves the adverbs as they are.
  if (isChecked(sender)) {
    PasCheck3Adv = true;
    setAdverbs(*this, line, true);
    PasCheck3Adv = false;
    aucunpbcb(line)->setChecked(false);
  }
  verifnivo1(line);
  verifnivo2(line);
}

void Window1::spontanementcb_Action(QWidget *sender) {
  adverbAction(*this, sender);
}
void Window1::totalementcb_Action(QWidget *sender) {
  adverbAction(*this, sender);
}
void Window1::correctementcb_Action(QWidget *sender) {
  adverbAction(*this, sender);
}
void Window1::habituellementcb_Action(QWidget *sender) {
  adverbAction(*this, sender);
}

void Window1::aucunpbcb_Action(QWidget *sender) {
  const int line = form.Index(sender);
  // Checking "no problem" clears all four adverbs and "does not do" on the line.
  if (isChecked(sender)) {
    setAdverbs(*this, line, false);
    nefaitpascb(line)->setChecked(false);
  }
  verifnivo1(line);
  verifnivo2(line);
}

void Window1::PatADomMD_Change(QWidget *) {
  // Index 1 presets "no problem" on the institution lines. Any other index clears every box on
  // those lines.
  if (PatADomMD()->currentIndex() == 1) {
    for (int line : grid::InstitutionLines)
      aucunpbcb(line)->setChecked(true);
    return;
  }
  for (int line : grid::InstitutionLines) {
    aucunpbcb(line)->setChecked(false);
    nefaitpascb(line)->setChecked(false);
    setAdverbs(*this, line, false);
  }
}

void Window1::newGrillePB_Action(QWidget *) {
  // Every identity field but EvaluateurEF is cleared, and the evaluation date becomes today.
  const QDateTime now = appClock().now();
  field("NomEF")->clear();
  field("PrenomEF")->clear();
  field("DossierEF")->clear();
  field("AdresseEF")->clear();
  // Day first, as the field's mask expects, whatever the system's settings.
  field("DateEvalEF")->setText(now.date().toString(QStringLiteral("dd/MM/yyyy")));
  field("DateNaissanceEF")->clear();
  field("AgeEF")->clear();
  for (int line = 0; line < grid::LineCount; ++line) {
    setAdverbs(*this, line, false);
    aucunpbcb(line)->setChecked(false);
    nefaitpascb(line)->setChecked(false);
    nivo1ST(line)->clear();
  }
  for (int v = 0; v < grid::VariableCount; ++v)
    nivo2ST(v)->clear();
  // The place-of-life preset is applied again after the clearing, and CalculGIR then reads the
  // cleared variable labels.
  if (PatADomMD()->currentIndex() == 1)
    for (int line : grid::InstitutionLines)
      aucunpbcb(line)->setChecked(true);
  CalculGIR();
  field("NomEF")->setFocus();
}

void Window1::GIRST_Open(QWidget *sender) {
  // The three Open handlers clear the text that the labels are given in the table.
  static_cast<QLabel *>(sender)->clear();
}
void Window1::nivo1ST_Open(QWidget *sender) {
  static_cast<QLabel *>(sender)->clear();
}
void Window1::nivo2ST_Open(QWidget *sender) {
  static_cast<QLabel *>(sender)->clear();
}
