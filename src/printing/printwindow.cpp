/*
 * Builds the print template window: sets up its content area under the shared menu bar, creates
 * its controls from the layout table in four steps, binds the Open and Paint handlers by control
 * name, then opens the form. The Open handlers copy the codes shown by the evaluation window into
 * the matching labels. pageTemplate() then reads every control back, with its position relative to
 * the content area and, for labels, its text and font style, so the printed page can copy the
 * window. In the constructor, the controls are created before the binding, and the binding comes
 * before form.open().
 */
#include "printwindow.h"

#include "toolkit/documentwindow.h"

#include "evaluation/window1.h"
#include "printwindow_layout.h"
#include "shell/logos.h"
#include "shell/menubar1.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>

namespace {

using B = Binding<PrintWindow>;

// nivo1ST and nivo2ST are control arrays, so one entry serves all their elements; each handler
// finds its element through form.Index(sender).
const B kBindings[] = {
    {"stext", Event::Open, &PrintWindow::stext_Open},
    {"GIRST", Event::Open, &PrintWindow::GIRST_Open},
    {"nivo1ST", Event::Open, &PrintWindow::nivo1ST_Open},
    {"nivo2ST", Event::Open, &PrintWindow::nivo2ST_Open},
    {"logo", Event::Paint, &PrintWindow::logo_Paint},
};

// A missing source label gives an empty string, so the printed code is left blank.
QString textOf(const QLabel *label) {
  return label ? label->text() : QString();
}

} // namespace

PrintWindow::PrintWindow() {
  setAttribute(Qt::WA_DeleteOnClose);
  Layout();
  CreateControls();
  form.bind<PrintWindow>(this, kBindings);
  form.open();
  Event_Open();
  show();
}

void PrintWindow::Layout() {
  m_content = setUpDocumentWindow(this, MenuBar1::instance()->createBar(),
                                  QStringLiteral("Vordane : Logiciel gratuit de codage de la "
                                                 "nouvelle grille AGGIR pour Mac, PC, et Linux"),
                                  QSize(printwindowlayout::kWidth, printwindowlayout::kHeight));
}

void PrintWindow::CreateControls() {
  _CreateControls0();
  _CreateControls1();
  _CreateControls2();
  _CreateControls3();
}

void PrintWindow::_CreateControls0() {
  form.create(m_content, printwindowlayout::step(0));
}
void PrintWindow::_CreateControls1() {
  form.create(m_content, printwindowlayout::step(1));
}
void PrintWindow::_CreateControls2() {
  form.create(m_content, printwindowlayout::step(2));
}
void PrintWindow::_CreateControls3() {
  form.create(m_content, printwindowlayout::step(3));
}

QSize PrintWindow::contentSize() const {
  return m_content->size();
}

TemplateControl PrintWindow::templateControl(const QString &name, int index) const {
  TemplateControl result;
  const QWidget *w = control(name, index);
  // An unknown name or index gives a default TemplateControl.
  if (!w)
    return result;
  // mapTo adds up the offsets of every parent up to m_content. For example, a label at (10, 5)
  // inside a frame placed at (3, 146) comes out at (13, 151).
  result.rect = QRect(w->mapTo(m_content, QPoint(0, 0)), w->size());
  if (const auto *label = qobject_cast<const QLabel *>(w)) {
    const QFont font = label->font();
    result.text = label->text();
    // pixelSize() is -1 when the font size was set in points, so that case becomes 0.
    result.style =
        TemplateStyle{font.bold(), font.family(), label->palette().color(QPalette::WindowText),
                      font.pixelSize() > 0 ? font.pixelSize() : 0};
  }
  return result;
}

PrintTemplate PrintWindow::pageTemplate() const {
  return makePrintTemplate(contentSize(), [this](const QString &name, int index) {
    return templateControl(name, index);
  });
}

void PrintWindow::stext_Open(QWidget *) {}

void PrintWindow::GIRST_Open(QWidget *sender) {
  static_cast<QLabel *>(sender)->setText(textOf(Window1::instance()->GIRST()));
}

void PrintWindow::nivo1ST_Open(QWidget *sender) {
  // Element i takes the text of element i of the evaluation window's nivo1ST array.
  static_cast<QLabel *>(sender)->setText(textOf(Window1::instance()->nivo1ST(form.Index(sender))));
}

void PrintWindow::nivo2ST_Open(QWidget *sender) {
  static_cast<QLabel *>(sender)->setText(textOf(Window1::instance()->nivo2ST(form.Index(sender))));
}

void PrintWindow::logo_Paint(QWidget *, QPainter &g) {
  const QImage logo = yuvologo25();
  if (!logo.isNull())
    g.drawImage(0, 0, logo);
}

void PrintWindow::Event_Open() {}

void PrintWindow::closeEvent(QCloseEvent *event) {
  // The single instance is released before the event is accepted, so that WA_DeleteOnClose can
  // delete the window.
  release(this);
  event->accept();
}
