#include "window1.h"

#include "help/aidetransfert.h"
#include "help/helpflottant_w.h"
#include "help/helptexts.h"
#include "toolkit/documentwindow.h"

#include <QCheckBox>
#include <QPlainTextEdit>

namespace {

// Shows `text` in the floating help at `place`, given in the coordinates of
// the evaluation window's content: the help stands at the same place beside
// the grid wherever the window is on the screen.
void showFloatingHelp(const QWidget *content, QPoint place, const QString &text) {
  const QPoint onScreen = content->mapToGlobal(place);
  HelpFlottant_W::instance()->setTop(onScreen.y());
  HelpFlottant_W::instance()->setLeft(onScreen.x());
  HelpFlottant_W::instance()->setWindowTitle(QStringLiteral("Aide Flottante"));
  HelpFlottant_W::instance()->aideEF()->setPlainText(text);
  HelpFlottant_W::instance()->show();
}

} // namespace

void Window1::Event_Open() {
  AideString = helpTexts();
  TitreString = lineTitles();
}

void Window1::VariableST_MouseUp(QWidget *, int, int) {
  showInFront(AideTransfert::instance());
}

void Window1::VariableST_MouseEnter(QWidget *sender) {
  if (!AideFlottantCB()->isChecked())
    return;
  const QRect label = form.windowGeometry(sender);
  showFloatingHelp(m_content, QPoint(label.left() + 200, label.top() + 90),
                   AideString.at(form.Index(sender)));
}

void Window1::PatADomMD_MouseEnter(QWidget *sender) {
  if (!AideFlottantCB()->isChecked())
    return;
  showFloatingHelp(m_content, QPoint(200, form.windowGeometry(sender).top() + 90),
                   placeOfLifeHelp());
}
