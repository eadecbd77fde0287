/*
 * Declares the evaluation window, a single-instance main window whose grid state is held only in
 * its controls. The coding methods form a chain: a box handler adjusts the boxes of its line,
 * verifnivo1 writes the line code, verifnivo2 derives the variable code from that variable's line
 * codes and calls CalculGIR, which writes the GIR. Handlers are reached through the form's
 * bindings by control name and event. Controls are found once after creation and then read through
 * typed accessors.
 */
#pragma once

#include "grid/coding.h"
#include "toolkit/form.h"
#include "toolkit/singleinstance.h"

#include <QMainWindow>
#include <QStringList>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;

// The evaluation window: one AGGIR grid, its identity block, its codes and
// GIR. The grid's state lives in the controls themselves.
class Window1 : public QMainWindow, public SingleInstance<Window1> {
  Q_OBJECT

public:
  Window1();
  ~Window1() override;

  QStringList AideString = QStringList(17);  // help text by grid variable
  QStringList TitreString = QStringList(24); // title by grid line
  // While true, Check3Adv returns without asking. nefaitpascb_Action holds it true only around its
  // own setting of the four adverbs.
  bool PasCheck3Adv = false;

  // Holds the created controls, found by name and index; index −1 stands for a control that is not
  // part of an array.
  Form form;
  QWidget *control(const QString &name, int index = -1) const {
    return form.controls.get(name, index);
  }
  // The per-line accessors take a line from 0 to LineCount−1, while nivo2ST and VariableST take a
  // variable from 0 to VariableCount−1. Any other number gives nullptr.
  QCheckBox *nefaitpascb(int line) const;
  QCheckBox *spontanementcb(int line) const;
  QCheckBox *totalementcb(int line) const;
  QCheckBox *correctementcb(int line) const;
  QCheckBox *habituellementcb(int line) const;
  QCheckBox *aucunpbcb(int line) const;
  QLabel *nivo1ST(int line) const;
  QLabel *nivo2ST(int variable) const;
  QLabel *VariableST(int variable) const;
  QLabel *GIRST() const;
  QLineEdit *field(const char *name) const; // identity fields by name
  QComboBox *PatADomMD() const;
  QPushButton *VerifCodagePB() const;
  QCheckBox *AideFlottantCB() const;
  QWidget *GroupBox1() const;
  QWidget *GroupBox2() const;

  // Grid coding.
  void verifnivo1(int line);
  // Reads the line codes that verifnivo1 has written, so verifnivo1 must run first for the changed
  // line.
  void verifnivo2(int line);
  void CalculGIR();
  void AddLettreGIR56();
  void Check3Adv(int line);

  // Handlers, bound by the control table's bindings.
  void NomEF_LostFocus(QWidget *sender);
  void PrenomEF_LostFocus(QWidget *sender);
  void EvaluateurEF_LostFocus(QWidget *sender);
  void DateEvalEF_Open(QWidget *sender);
  void DateEvalEF_LostFocus(QWidget *sender);
  void DateNaissanceEF_LostFocus(QWidget *sender);
  void AgeEF_GotFocus(QWidget *sender);
  void VariableST_MouseUp(QWidget *sender, int x, int y);
  void VariableST_MouseEnter(QWidget *sender);
  void nefaitpascb_Action(QWidget *sender);
  void spontanementcb_Action(QWidget *sender);
  void totalementcb_Action(QWidget *sender);
  void correctementcb_Action(QWidget *sender);
  void habituellementcb_Action(QWidget *sender);
  void aucunpbcb_Action(QWidget *sender);
  void GIRST_Open(QWidget *sender);
  void nivo1ST_Open(QWidget *sender);
  void nivo2ST_Open(QWidget *sender);
  void VerifCodagePB_Action(QWidget *sender);
  bool StaticText21_MouseDown(QWidget *sender, int x, int y);
  void QuitPB_Action(QWidget *sender);
  void newGrillePB_Action(QWidget *sender);
  bool StaticText50_MouseDown(QWidget *sender, int x, int y);
  void StaticText50_Open(QWidget *sender);
  bool StaticText49_MouseDown(QWidget *sender, int x, int y);
  bool StaticText48_MouseDown(QWidget *sender, int x, int y);
  bool Canvas1_MouseDown(QWidget *sender, int x, int y);
  void Canvas1_Paint(QWidget *sender, QPainter &g);
  void PrintPB_Action(QWidget *sender);
  void PatADomMD_MouseEnter(QWidget *sender);
  void PatADomMD_Change(QWidget *sender);
  void PushButton1_Action(QWidget *sender);

  void Event_Open();
  void Event_Close();

protected:
  void closeEvent(QCloseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

private:
  void Layout();
  void CreateControls();
  void findControls();
  void _CreateControls0();
  void _CreateControls1();
  void _CreateControls2();
  void _CreateControls3();
  void _CreateControls4();
  void _CreateControls5();
  void _CreateControls6();
  void _CreateControls7();
  void _CreateControls8();
  void _CreateControls9();

  // The age field takes the age that the birth date gives, when it gives one.
  void setAgeFromBirthDate();

  // The parent of every control, set by Layout; it is null until then.
  QWidget *m_content = nullptr;

  // The controls that the handlers reach, found once after their creation.
  using LineBoxes = std::array<QCheckBox *, grid::LineCount>;
  LineBoxes m_nefaitpascb{}, m_spontanementcb{}, m_totalementcb{}, m_correctementcb{},
      m_habituellementcb{}, m_aucunpbcb{};
  std::array<QLabel *, grid::LineCount> m_nivo1ST{};
  std::array<QLabel *, grid::VariableCount> m_nivo2ST{}, m_VariableST{};
  std::array<QLineEdit *, 8> m_fields{}; // in the order of the identity field names
  QLabel *m_GIRST = nullptr;
  QComboBox *m_PatADomMD = nullptr;
  QPushButton *m_VerifCodagePB = nullptr;
  QCheckBox *m_AideFlottantCB = nullptr;
  QWidget *m_GroupBox1 = nullptr;
  QWidget *m_GroupBox2 = nullptr;
};
