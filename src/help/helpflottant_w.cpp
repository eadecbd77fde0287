#include "helpflottant_w.h"

#include <QCloseEvent>
#include <QPlainTextEdit>

namespace {

constexpr QSize kDesignSize(447, 184);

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

HelpFlottant_W::HelpFlottant_W() {
  setAttribute(Qt::WA_DeleteOnClose);
  // Hovering the grid must not take the keyboard focus from the evaluation window.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral("Sans_titre"));
  resize(kDesignSize);
  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);
  form.create(this, kControls);
  QPlainTextEdit *area = aideEF();
  area->setReadOnly(false);
  area->setTabChangesFocus(true);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_locks.lock(area, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge, kDesignSize);
  form.applyTabOrder(this);
  show();
}

QPlainTextEdit *HelpFlottant_W::aideEF() const {
  return form.controls.get<QPlainTextEdit>(QStringLiteral("aideEF"));
}

void HelpFlottant_W::setTop(int top) {
  setGeometry(geometry().x(), top, width(), height());
}

void HelpFlottant_W::setLeft(int left) {
  setGeometry(left, geometry().y(), width(), height());
}

void HelpFlottant_W::closeEvent(QCloseEvent *event) {
  release(this);
  event->accept();
}

void HelpFlottant_W::resizeEvent(QResizeEvent *event) {
  m_locks.apply(size());
  QWidget::resizeEvent(event);
}
