/*
 * Builds the fixed help window for the Transferts variable from a static control table. The
 * constructor creates the controls, locks the group box, applies the tab order, binds the close
 * button and shows the window. Closing, by the button or by the window frame, goes through
 * closeEvent, which calls release(this) before accepting the event.
 */
#include "aidetransfert.h"

#include <QCloseEvent>

namespace {

// The two labels belong to the window rather than to the group box: the
// questions reach below the box's bottom edge and would be cut off inside it.
const ControlRecord kControls[] = {
    {.name = "GroupBox1",
     .index = -1,
     .kind = Kind::GroupBox,
     .left = 20,
     .top = 14,
     .width = 534,
     .height = 124,
     .text = "Transfert"},
    {.name = "StaticText1",
     .index = -1,
     .kind = Kind::Label,
     .left = 38,
     .top = 49,
     .width = 304,
     .height = 22,
     .text = "La personne fait seule ses tranferts",
     .multiline = true},
    {.name = "StaticText2",
     .index = -1,
     .kind = Kind::Label,
     .left = 66,
     .top = 72,
     .width = 460,
     .height = 129,
     .text = "S : Sans avoir à lui dire, à lui rappeler, à lui expliquer, à lui montrer ?\n\n"
             "T : En assurant l'ensemble des transferts dans les deux sens ?\n\n"
             "C : Sans se mettre en danger et en utilisant éventuellement les aides techniques  "
             "adaptées ?\n\n"
             "H : Chaque fois que cela est nécessaire et souhaité ?",
     .multiline = true},
    {.name = "PushButton1",
     .index = -1,
     .kind = Kind::PushButton,
     .left = 474,
     .top = 234,
     .width = 80,
     .height = 20,
     .text = "Fermer"},
};

// Only the button is bound. The group box and the two labels take no events.
const Binding<AideTransfert> kBindings[] = {
    {"PushButton1", Event::Action, &AideTransfert::PushButton1_Action},
};

} // namespace

AideTransfert::AideTransfert()
    : HelpWindow(Qt::Tool, QStringLiteral("Aide sur la variable Transfert"), QSize(574, 274)) {
  form.create(this, kControls);
  // The table is laid out for the 574 by 274 size given to HelpWindow: the box spans 20 to 554
  // across, leaving 20 pixels on each side. It is the only control locked, to all four edges; the
  // labels and the button get no lock.
  lock(form.controls.get(QStringLiteral("GroupBox1")),
       Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
  form.applyTabOrder(this);
  form.bind<AideTransfert>(this, kBindings);
  show();
}

void AideTransfert::PushButton1_Action(QWidget *) {
  close();
}

void AideTransfert::closeEvent(QCloseEvent *event) {
  release(this);
  event->accept();
}
