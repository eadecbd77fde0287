/*
 * Builds the floating help window: one text area filling the whole 447 by 184 window and locked to
 * every edge, so it follows any change of size. setTop and setLeft each move the window along one
 * axis, keeping the other coordinate and the current size.
 */
#include "helpflottant_w.h"

#include <QCloseEvent>
#include <QPlainTextEdit>

namespace {

const ControlRecord kControls[] = {
    {.name = "aideEF",
     .index = -1,
     .kind = Kind::TextArea,
     .left = 0,
     .top = 0,
     .width = 447,
     .height = 184,
     .text = "bla bla",
     .textSize = 10,
     .tabIndex = 0},
};

} // namespace

HelpFlottant_W::HelpFlottant_W()
    : HelpWindow(Qt::Dialog, QStringLiteral("Sans_titre"), QSize(447, 184)) {
  // Hovering the grid must not take the keyboard focus from the evaluation window.
  setAttribute(Qt::WA_ShowWithoutActivating);
  form.create(this, kControls);
  QPlainTextEdit *area = aideEF();
  area->setReadOnly(false);
  area->setTabChangesFocus(true);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lock(area, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
  form.applyTabOrder(this);
  show();
}

QPlainTextEdit *HelpFlottant_W::aideEF() const {
  return form.controls.get<QPlainTextEdit>(QStringLiteral("aideEF"));
}

void HelpFlottant_W::setTop(int top) {
  // For a top-level window, geometry() and setGeometry exclude the frame, which is why these place
  // the content and not the frame.
  setGeometry(geometry().x(), top, width(), height());
}

void HelpFlottant_W::setLeft(int left) {
  setGeometry(left, geometry().y(), width(), height());
}

void HelpFlottant_W::closeEvent(QCloseEvent *event) {
  release(this);
  event->accept();
}
