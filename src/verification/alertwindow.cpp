/*
 * Holds what the alert windows share: the dialog frame, typed look-ups of their controls by name
 * and index, the marks a coherence check writes on the code cells, and the builders that lay out
 * those cells. A window builds its records with the alertcells functions, creates them with
 * form.create(), binds its handlers and opens; mark() then applies a CheckResult to the controls
 * created. A variable's name label and code cells are looked up by the variable's number, which
 * the records give them as their index.
 */
#include "verification/alertwindow.h"
#include "toolkit/documentwindow.h"

#include "evaluation/window1.h"
#include "toolkit/widgets.h"
#include "verification/coherence.h"

#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

struct VariableName {
  int variable;
  const char *text;
  int width;
};

// Every window shows a variable's name with the same text and width.
constexpr VariableName kNames[] = {
    {0, "Transferts", 60},
    {1, "Déplacements int.", 95},
    {2, "Toilette", 60},
    {3, "Elimination", 69},
    {4, "Habillage", 60},
    {6, "Alimentation", 79},
    {7, "Suivi du traitement", 102},
    {10, "Déplacement ext.", 86},
    {13, "Achats", 60},
    {14, "Gestion", 69},
    {15, "Orientation", 95},
    {16, "Cohérence", 95},
};

// A linear search over kNames. A variable missing from it stops a debug build at the assertion;
// other builds go on with the first entry.
const VariableName &nameOf(int variable) {
  for (const VariableName &n : kNames)
    if (n.variable == variable)
      return n;
  Q_ASSERT_X(false, "nameOf", "no name label for this variable");
  return kNames[0];
}

} // namespace

AlertWindow::AlertWindow(int height) {
  // Closing the dialog also deletes it.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Dialog | kMinimizableFrame);
  setWindowTitle(QStringLiteral("Vérification du codage"));
  // A width of 418 leaves room for the 378-pixel message and explanation labels placed at x 14 and
  // x 20.
  setFixedSize(418, height);
}

QLabel *AlertWindow::StaticText1() const {
  return form.controls.get<QLabel>(QStringLiteral("StaticText1"));
}

QPushButton *AlertWindow::PushButton1() const {
  return form.controls.get<QPushButton>(QStringLiteral("PushButton1"));
}

QLabel *AlertWindow::Alerte_ST(int line) const {
  return form.controls.get<QLabel>(QStringLiteral("Alerte_ST"), line);
}

QLabel *AlertWindow::LibelleST(int variable) const {
  return form.controls.get<QLabel>(QStringLiteral("LibelleST"), variable);
}

RectangleControl *AlertWindow::Var_R(int variable) const {
  return form.controls.get<RectangleControl>(QStringLiteral("Var_R"), variable);
}

QLabel *AlertWindow::Var_ST(int variable) const {
  return form.controls.get<QLabel>(QStringLiteral("Var_ST"), variable);
}

void AlertWindow::setBold(int variable) {
  QLabel *label = LibelleST(variable);
  // The label's font is copied, made bold and set back; editing the copy alone would leave the
  // label unchanged.
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
}

void AlertWindow::setFill(int variable, QRgb colour) {
  Var_R(variable)->setFillColor(QColor::fromRgba(colour));
}

void AlertWindow::flag(int variable) {
  setBold(variable);
  setFill(variable, kRed);
}

void AlertWindow::mark(const verification::CheckResult &result) {
  // Red marks come first, then bold names, then white fills.
  for (int v : result.flagged)
    flag(v);
  for (int v : result.boldOnly)
    setBold(v);
  for (int v : result.whiteFilled)
    setFill(v, kWhite);
  // Message line k goes into Alerte_ST(k), so the window needs one such label per line: check2
  // gives at most two, which matches Alerte2_W's indices 0 and 1.
  for (int k = 0; k < result.lines.size(); ++k)
    Alerte_ST(k)->setText(result.lines[k]);
}

void AlertWindow::StaticText1_Open(QWidget *) {}

void AlertWindow::Alerte_ST_Open(QWidget *) {}

void AlertWindow::PushButton1_Action(QWidget *) {
  close();
}

// A code label shows the variable code the evaluation window holds as the
// alert window opens.
void AlertWindow::Var_ST_Open(QWidget *sender) {
  // form.Index(sender) gives the variable, because appendCell uses the variable as the Var_ST
  // record's index.
  static_cast<QLabel *>(sender)->setText(Window1::instance()->nivo2ST(form.Index(sender))->text());
}

void AlertWindow::keyPressEvent(QKeyEvent *event) {
  // QDialog would treat Escape as reject() and close the window; accepting it here ends it. Return
  // still reaches QDialog and presses the default PushButton1.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

namespace alertcells {

const char *const kExplanation =
    "Certaines combinaisons de codages A, B, ou C pour les activités corporelles et mentales ne "
    "sont jamais ou que très rarement rencontrées et traduisent le plus souvent une mauvaise "
    "compréhension du modèle.";

const char *const kExplanationTwoParagraphs =
    "Certaines combinaisons de codages A, B, ou C pour les activités corporelles et mentales ne "
    "sont jamais ou que très rarement rencontrées et traduisent le plus souvent une mauvaise "
    "compréhension du modèle.\n\nUne lourde dégradation des fonctions supérieures ou des "
    "fonctions motrices est peu compatible avec des activités corporelles parfaitement "
    "conservées.";

// The text and width come from kNames; the height is 20 and the text size 10 for every variable.
ControlRecord nameLabel(int variable, int left, int top) {
  const VariableName &n = nameOf(variable);
  return {.name = "LibelleST",
          .index = variable,
          .kind = Kind::Label,
          .left = left,
          .top = top,
          .width = n.width,
          .height = 20,
          .text = n.text,
          .textSize = 10};
}

void appendCell(Records &records, int variable, int rectangleLeft, int top) {
  records.push_back({.name = "Var_R",
                     .index = variable,
                     .kind = Kind::Rectangle,
                     .left = rectangleLeft,
                     .top = top,
                     .width = 24,
                     .height = 22,
                     .fill = kWhite,
                     .border = kBlack,
                     .borderWidth = 1});
  // The label starts 7 pixels in and is 17 wide, so it ends at the rectangle's right edge, 24
  // pixels from its left. Its "A" is the design text until Var_ST_Open copies in the code.
  records.push_back({.name = "Var_ST",
                     .index = variable,
                     .kind = Kind::Label,
                     .left = rectangleLeft + 7,
                     .top = top,
                     .width = 17,
                     .height = 20,
                     .text = "A",
                     .bold = true});
}

void appendColumns(Records &records) {
  // Each name sits one pixel above its cell (top 159 + 28 * row against 160 + 28 * row), so row 2
  // has its name at 215 and its cell at 216. The right-hand names are appended bottom row first.
  for (int row = 0; row < 4; ++row)
    records.push_back(nameLabel(kLeftColumn[row], 44, 159 + 28 * row));
  for (int row = 0; row < 4; ++row)
    appendCell(records, kLeftColumn[row], 145, 160 + 28 * row);
  for (int row = 3; row >= 0; --row)
    records.push_back(nameLabel(kRightColumn[row], 207, 159 + 28 * row));
  for (int row = 0; row < 4; ++row)
    appendCell(records, kRightColumn[row], 314, 160 + 28 * row);
}

ControlRecord messageLine(const char *name, int index, int top, int height, const char *text) {
  return {.name = name,
          .index = index,
          .kind = Kind::Label,
          .left = 14,
          .top = top,
          .width = 378,
          .height = height,
          .text = text,
          .bold = true,
          .multiline = true,
          .textColor = kRed};
}

ControlRecord explanation(int height, const char *text) {
  return {.name = "StaticText1",
          .index = -1,
          .kind = Kind::Label,
          .left = 20,
          .top = 14,
          .width = 378,
          .height = height,
          .text = text,
          .multiline = true};
}

ControlRecord closeButton(int left, int top, int width, const char *text) {
  // The default button, so Return presses it, and its Action handler closes the window.
  return {.name = "PushButton1",
          .index = -1,
          .kind = Kind::PushButton,
          .left = left,
          .top = top,
          .width = width,
          .height = 20,
          .text = text,
          .isDefault = true};
}

} // namespace alertcells
