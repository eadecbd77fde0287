/*
 * Builds and runs the evaluation window. The constructor lays out the content area and creates
 * every control from the ten layout steps. It then caches the controls that the handlers reach,
 * applies the tab order, binds the handlers of kBindings and fires the Open events, all before
 * showing the window. Accessors hand out the cached pointers, with a bounds check for indexed
 * controls. Closing releases the single instance and brings Window2 to the front, and key presses
 * go first to the form's default button.
 */
#include "window1.h"

#include "shell/menubar1.h"
#include "shell/window2.h"
#include "toolkit/documentwindow.h"
#include "window1_layout.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>

namespace {

using B = Binding<Window1>;

// Handlers of the controls, in the order of the window's method table.
const B kBindings[] = {
    {"NomEF", Event::LostFocus, &Window1::NomEF_LostFocus},
    {"PrenomEF", Event::LostFocus, &Window1::PrenomEF_LostFocus},
    {"DateEvalEF", Event::Open, &Window1::DateEvalEF_Open},
    {"DateEvalEF", Event::LostFocus, &Window1::DateEvalEF_LostFocus},
    {"AgeEF", Event::GotFocus, &Window1::AgeEF_GotFocus},
    {"EvaluateurEF", Event::LostFocus, &Window1::EvaluateurEF_LostFocus},
    {"DateNaissanceEF", Event::LostFocus, &Window1::DateNaissanceEF_LostFocus},
    {"VariableST", Event::MouseUp, &Window1::VariableST_MouseUp},
    {"VariableST", Event::MouseEnter, &Window1::VariableST_MouseEnter},
    {"nefaitpascb", Event::Action, &Window1::nefaitpascb_Action},
    {"spontanementcb", Event::Action, &Window1::spontanementcb_Action},
    {"totalementcb", Event::Action, &Window1::totalementcb_Action},
    {"correctementcb", Event::Action, &Window1::correctementcb_Action},
    {"habituellementcb", Event::Action, &Window1::habituellementcb_Action},
    {"GIRST", Event::Open, &Window1::GIRST_Open},
    {"nivo1ST", Event::Open, &Window1::nivo1ST_Open},
    {"nivo2ST", Event::Open, &Window1::nivo2ST_Open},
    {"aucunpbcb", Event::Action, &Window1::aucunpbcb_Action},
    {"VerifCodagePB", Event::Action, &Window1::VerifCodagePB_Action},
    {"StaticText21", Event::MouseDown, &Window1::StaticText21_MouseDown},
    {"QuitPB", Event::Action, &Window1::QuitPB_Action},
    {"newGrillePB", Event::Action, &Window1::newGrillePB_Action},
    {"StaticText50", Event::MouseDown, &Window1::StaticText50_MouseDown},
    {"StaticText50", Event::Open, &Window1::StaticText50_Open},
    {"StaticText49", Event::MouseDown, &Window1::StaticText49_MouseDown},
    {"StaticText48", Event::MouseDown, &Window1::StaticText48_MouseDown},
    {"Canvas1", Event::MouseDown, &Window1::Canvas1_MouseDown},
    {"Canvas1", Event::Paint, &Window1::Canvas1_Paint},
    {"PrintPB", Event::Action, &Window1::PrintPB_Action},
    {"PatADomMD", Event::MouseEnter, &Window1::PatADomMD_MouseEnter},
    {"PatADomMD", Event::Change, &Window1::PatADomMD_Change},
    {"PushButton1", Event::Action, &Window1::PushButton1_Action},
};

// The identity fields, in the order of Window1::m_fields.
const char *const kFieldNames[] = {"NomEF",     "PrenomEF",  "DateNaissanceEF", "AgeEF",
                                   "AdresseEF", "DossierEF", "DateEvalEF",      "EvaluateurEF"};

// Returns nullptr for an index outside 0..N−1, such as −1 or LineCount. The grid code dereferences
// these results without a check, so its callers must pass valid lines and variables.
template <class T, std::size_t N> T *element(const std::array<T *, N> &controls, int index) {
  return index >= 0 && index < static_cast<int>(N) ? controls[index] : nullptr;
}

} // namespace

// The order is required: m_content must exist before controls are created in it, and controls must
// exist before they are cached and bound. The Open events run after binding, so DateEvalEF_Open
// and the label Open handlers reach their controls. WA_DeleteOnClose deletes the window once it
// has closed.
Window1::Window1() {
  setAttribute(Qt::WA_DeleteOnClose);
  Layout();
  CreateControls();
  findControls();
  form.applyTabOrder(m_content);
  form.bind<Window1>(this, kBindings);
  // The Open events, before the window handles any user event.
  form.open();
  Event_Open();
  show();
}

Window1::~Window1() = default;

void Window1::Layout() {
  // The returned widget is the parent of every control, and it carries the menu bar, the title and
  // a size of 672 by 724.
  m_content = setUpDocumentWindow(this, MenuBar1::instance()->createBar(),
                                  QStringLiteral("Vordane : Logiciel gratuit de codage de la "
                                                 "nouvelle grille AGGIR pour Mac, PC, et Linux"),
                                  QSize(672, 724));
}

void Window1::CreateControls() {
  // The steps run in table order, which is both the creation order and the stacking order of the
  // controls.
  _CreateControls0();
  _CreateControls1();
  _CreateControls2();
  _CreateControls3();
  _CreateControls4();
  _CreateControls5();
  _CreateControls6();
  _CreateControls7();
  _CreateControls8();
  _CreateControls9();
}

void Window1::_CreateControls0() {
  // Each step hands one slice of the control table to form.create, parented to m_content.
  form.create(m_content, window1layout::step0());
}
void Window1::_CreateControls1() {
  form.create(m_content, window1layout::step1());
}
void Window1::_CreateControls2() {
  form.create(m_content, window1layout::step2());
}
void Window1::_CreateControls3() {
  form.create(m_content, window1layout::step3());
}
void Window1::_CreateControls4() {
  form.create(m_content, window1layout::step4());
}
void Window1::_CreateControls5() {
  form.create(m_content, window1layout::step5());
}
void Window1::_CreateControls6() {
  form.create(m_content, window1layout::step6());
}
void Window1::_CreateControls7() {
  form.create(m_content, window1layout::step7());
}
void Window1::_CreateControls8() {
  form.create(m_content, window1layout::step8());
}
void Window1::_CreateControls9() {
  form.create(m_content, window1layout::step9());
  // The contact address is a setting: its link widens to show the whole
  // address, from its designed left and top.
  form.widenToShowText(form.controls.get(QStringLiteral("StaticText49")), m_content->width());
}

void Window1::findControls() {
  const Controls &controls = form.controls;
  // Fills every slot of a pointer array by looking up the control with that name and the slot's
  // number as its index, so slot i of m_nefaitpascb is the box with index i.
  const auto find = [&controls](auto &array, const char *name) {
    using T = std::remove_pointer_t<typename std::remove_reference_t<decltype(array)>::value_type>;
    for (int i = 0; i < static_cast<int>(array.size()); ++i)
      array[i] = controls.get<T>(QString::fromLatin1(name), i);
  };
  find(m_nefaitpascb, "nefaitpascb");
  find(m_spontanementcb, "spontanementcb");
  find(m_totalementcb, "totalementcb");
  find(m_correctementcb, "correctementcb");
  find(m_habituellementcb, "habituellementcb");
  find(m_aucunpbcb, "aucunpbcb");
  find(m_nivo1ST, "nivo1ST");
  find(m_nivo2ST, "nivo2ST");
  find(m_VariableST, "VariableST");
  // Ties the names table to m_fields, so adding a field means adding its name at the same
  // position.
  static_assert(std::size(kFieldNames) == std::tuple_size_v<decltype(m_fields)>);
  for (std::size_t i = 0; i < m_fields.size(); ++i)
    m_fields[i] = controls.get<QLineEdit>(QString::fromLatin1(kFieldNames[i]));
  m_GIRST = controls.get<QLabel>(QStringLiteral("GIRST"));
  m_PatADomMD = controls.get<QComboBox>(QStringLiteral("PatADomMD"));
  m_VerifCodagePB = controls.get<QPushButton>(QStringLiteral("VerifCodagePB"));
  m_AideFlottantCB = controls.get<QCheckBox>(QStringLiteral("AideFlottantCB"));
  m_GroupBox1 = controls.get(QStringLiteral("GroupBox1"));
  m_GroupBox2 = controls.get(QStringLiteral("GroupBox2"));
}

QCheckBox *Window1::nefaitpascb(int line) const {
  return element(m_nefaitpascb, line);
}
QCheckBox *Window1::spontanementcb(int line) const {
  return element(m_spontanementcb, line);
}
QCheckBox *Window1::totalementcb(int line) const {
  return element(m_totalementcb, line);
}
QCheckBox *Window1::correctementcb(int line) const {
  return element(m_correctementcb, line);
}
QCheckBox *Window1::habituellementcb(int line) const {
  return element(m_habituellementcb, line);
}
QCheckBox *Window1::aucunpbcb(int line) const {
  return element(m_aucunpbcb, line);
}
QLabel *Window1::nivo1ST(int line) const {
  return element(m_nivo1ST, line);
}
QLabel *Window1::nivo2ST(int variable) const {
  return element(m_nivo2ST, variable);
}
QLabel *Window1::VariableST(int variable) const {
  return element(m_VariableST, variable);
}
QLabel *Window1::GIRST() const {
  return m_GIRST;
}
QLineEdit *Window1::field(const char *name) const {
  // A linear search over the eight cached names. A name that is not among them falls back to a
  // lookup in form.controls on every call.
  for (std::size_t i = 0; i < m_fields.size(); ++i)
    if (qstrcmp(name, kFieldNames[i]) == 0)
      return m_fields[i];
  return form.controls.get<QLineEdit>(QString::fromUtf8(name));
}
QComboBox *Window1::PatADomMD() const {
  return m_PatADomMD;
}
QPushButton *Window1::VerifCodagePB() const {
  return m_VerifCodagePB;
}
QCheckBox *Window1::AideFlottantCB() const {
  return m_AideFlottantCB;
}
QWidget *Window1::GroupBox1() const {
  return m_GroupBox1;
}
QWidget *Window1::GroupBox2() const {
  return m_GroupBox2;
}

void Window1::QuitPB_Action(QWidget *) {
  // close() goes through closeEvent below.
  close();
}

void Window1::Event_Close() {
  showInFront(Window2::instance());
}

void Window1::closeEvent(QCloseEvent *event) {
  // release(this) comes before Window2 is brought to the front. The event is always accepted, so
  // the close cannot be refused here.
  release(this);
  Event_Close();
  event->accept();
}

void Window1::keyPressEvent(QKeyEvent *event) {
  // The base class sees the key only when the form did not use it to press its default button.
  if (!form.pressDefaultButton(event))
    QMainWindow::keyPressEvent(event);
}
