#pragma once

#include "toolkit/controlrecord.h"
#include "toolkit/form.h"

#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;
class RectangleControl;

namespace verification {
struct CheckResult;
}

// What the four coherence alert windows share: the frame, the explanatory
// label, the closing button and, in the last three, the code cells (name
// label, rectangle, code label of one grid variable) and the red message lines.
class AlertWindow : public QDialog {
  Q_OBJECT

public:
  Form form;

  QLabel *StaticText1() const;
  QPushButton *PushButton1() const;
  QLabel *Alerte_ST(int line) const;
  QLabel *LibelleST(int variable) const;
  RectangleControl *Var_R(int variable) const;
  QLabel *Var_ST(int variable) const;

  // Marks a check writes: a flagged cell has a bold name and a red rectangle.
  void flag(int variable);
  void setBold(int variable);
  void setFill(int variable, QRgb colour);
  // Applies every mark and message line of a check's result.
  void mark(const verification::CheckResult &result);

  void StaticText1_Open(QWidget *sender);
  void Alerte_ST_Open(QWidget *sender);
  void PushButton1_Action(QWidget *sender);
  void Var_ST_Open(QWidget *sender);

protected:
  // Applies the frame's design properties; only the height differs.
  explicit AlertWindow(int height);
  // Binds the handlers that the last three windows share, then runs the
  // controls' Open handlers.
  template <class W> static void bindAndOpen(W *window) {
    static const Binding<W> bindings[] = {
        {"StaticText1", Event::Open, &W::StaticText1_Open},
        {"Alerte_ST", Event::Open, &W::Alerte_ST_Open},
        {"PushButton1", Event::Action, &W::PushButton1_Action},
        {"Var_ST", Event::Open, &W::Var_ST_Open},
    };
    window->form.template bind<W>(window, bindings);
    window->form.open();
  }
  // There is no cancel button: Escape does not close the window.
  void keyPressEvent(QKeyEvent *event) override;
};

// Control records of the shared elements, in window coordinates.
namespace alertcells {

using Records = std::vector<ControlRecord>;

// Grid variables of the two columns of code cells, from top to bottom.
constexpr int kLeftColumn[] = {0, 1, 15, 16};
constexpr int kRightColumn[] = {2, 3, 4, 6};

// The name label of a grid variable: 10 pixels, black, plain.
ControlRecord nameLabel(int variable, int left, int top);
// A code cell's rectangle (24 x 22, white, black border) followed by its
// code label, which lies over it and is drawn within it.
void appendCell(Records &records, int variable, int rectangleLeft, int top);
// The two columns of name labels and code cells laid out identically by the
// third and fourth windows.
void appendColumns(Records &records);
// A red, bold, multi-line message label.
ControlRecord messageLine(const char *name, int index, int top, int height, const char *text);
ControlRecord explanation(int height, const char *text);
ControlRecord closeButton(int left, int top, int width, const char *text);

constexpr const char *kContinue = "Poursuivre le contrôle";
extern const char *const kExplanation;
extern const char *const kExplanationTwoParagraphs;

} // namespace alertcells
