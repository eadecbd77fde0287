#include "window1.h"

#include "help/aidetransfert.h"
#include "help/helpflottant_w.h"
#include "help/helptexts.h"

#include <QCheckBox>
#include <QPlainTextEdit>

namespace {

// Shows `text` in the floating help, placed from the hovered control's place
// in this window; that place is used as is on the screen, so the help does
// not follow the evaluation window.
void showFloatingHelp(const QWidget *control, int left, const QString &text) {
  HelpFlottant_W::instance()->setTop(windowGeometry(control).top() + 90);
  HelpFlottant_W::instance()->setLeft(left);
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
  AideTransfert::instance()->show();
}

void Window1::VariableST_MouseEnter(QWidget *sender) {
  if (!AideFlottantCB()->isChecked())
    return;
  showFloatingHelp(sender, windowGeometry(sender).left() + 200, AideString.at(Index(sender)));
}

void Window1::PatADomMD_MouseEnter(QWidget *sender) {
  if (!AideFlottantCB()->isChecked())
    return;
  showFloatingHelp(sender, 200, placeOfLifeHelp());
}
