/*
 * Builds the resizable user-guide window: a Courier text area filled from userGuide() and a
 * default Fermer button. The text area is filled and configured first, then locked to every edge
 * so it stretches, while the button, locked right and bottom, follows the corner. Tab order,
 * binding, form.open and Event_Open then run before show. Key presses go to
 * form.pressDefaultButton first and reach QWidget only when it does not take them.
 */
#include "help_w.h"

#include "helptexts.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const ControlRecord kControls[] = {
    {.name = "EditField1",
     .index = -1,
     .kind = Kind::TextArea,
     .left = 20,
     .top = 14,
     .width = 463,
     .height = 524,
     .textSize = 12,
     .tabIndex = 0,
     .font = "Courier"},
    {.name = "PushButton1",
     .index = -1,
     .kind = Kind::PushButton,
     .left = 414,
     .top = 550,
     .width = 69,
     .height = 20,
     .text = "Fermer",
     .textSize = 12,
     .tabIndex = 1,
     .isDefault = true},
};

const Binding<Help_W> kBindings[] = {
    {"PushButton1", Event::Action, &Help_W::PushButton1_Action},
};

} // namespace

Help_W::Help_W()
    : HelpWindow(Qt::Window | Qt::WindowMaximizeButtonHint, QStringLiteral("Aide Vordane"),
                 QSize(503, 589)) {
  form.create(this, kControls);

  auto *guide = form.controls.get<QPlainTextEdit>(QStringLiteral("EditField1"));
  guide->setPlainText(userGuide());
  // Tab then moves the focus instead of inserting a tab, so it can reach the button at tabIndex 1.
  guide->setTabChangesFocus(true);
  guide->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The selection shows only while the guide has the focus.
  QPalette palette = guide->palette();
  // Inactive highlight takes the base colour and inactive highlighted text the normal text colour,
  // so an unfocused selection is drawn like plain text.
  palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Base));
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText, palette.color(QPalette::Text));
  guide->setPalette(palette);

  lock(guide, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
  lock(form.controls.get(QStringLiteral("PushButton1")), Qt::RightEdge | Qt::BottomEdge);
  form.applyTabOrder(this);
  form.bind<Help_W>(this, kBindings);
  form.open();
  Event_Open();
  show();
}

void Help_W::PushButton1_Action(QWidget *) {
  close();
}

void Help_W::Event_Open() {}

void Help_W::closeEvent(QCloseEvent *event) {
  release(this);
  event->accept();
}

void Help_W::keyPressEvent(QKeyEvent *event) {
  if (!form.pressDefaultButton(event))
    QWidget::keyPressEvent(event);
}
