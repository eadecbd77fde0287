/*
 * Builds the about dialog, a fixed-size, application-modal window. Its four controls come from
 * kControls and its handlers are bound from kBindings during creation, then the form is opened. A
 * click on the logo canvas or on the version label opens the maker's site. The push button and
 * Escape both go through close(), so closeEvent releases the single instance whichever way the
 * dialog is closed.
 */
#include "shell/about_w.h"

#include "config.h"
#include "shell/app.h"
#include "shell/links.h"
#include "shell/logos.h"
#include "toolkit/seams.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPainter>

namespace {

// This is the text of EditField1. Lines are separated by \n, and the mail address comes from the
// configuration macro.
const char kPresentation[] =
    "        Atelier Lisière Informatique\n"
    "\n"
    "Atelier Lisière Informatique conçoit des logiciels simples et sûrs pour les services "
    "d'aide et de soins aux personnes âgées.\n"
    "\n"
    "Nos domaines d'activité :\n"
    "- logiciels pour les services d'aide à domicile\n"
    "- outils d'évaluation de l'autonomie\n"
    "- formation des équipes à nos logiciels\n"
    "- assistance et maintenance\n"
    "\n"
    "Contact : Claire Moreau\n"
    "Téléphone : 01 99 00 12 34\n"
    "Portable : 06 39 98 56 78\n"
    "Mail : " VORDANE_CONTACT_MAIL;

// The tab indices 0 to 3 feed applyTabOrder. Canvas1 carries index 1 even though it is not
// focusable.
const ControlRecord kControls[] = {
    {.name = "EditField1",
     .index = -1,
     .kind = Kind::TextArea,
     .left = 127,
     .top = 14,
     .width = 360,
     .height = 210,
     .text = kPresentation,
     .textSize = 11,
     .tabIndex = 0},
    {.name = "Canvas1",
     .index = -1,
     .kind = Kind::Canvas,
     .left = 27,
     .top = 35,
     .width = 81,
     .height = 99,
     .tabIndex = 1,
     .focusable = false},
    {.name = "StaticText2",
     .index = -1,
     .kind = Kind::Label,
     .left = 27,
     .top = 146,
     .width = 100,
     .height = 20,
     .text = "Label:",
     .textSize = 10,
     .tabIndex = 2},
    {.name = "PushButton1",
     .index = -1,
     .kind = Kind::PushButton,
     .left = 34,
     .top = 206,
     .width = 69,
     .height = 20,
     .text = "Fermer",
     .textSize = 12,
     .tabIndex = 3,
     .isDefault = true},
};

// Canvas1 and StaticText2 each have two handlers, one for each event.
const Binding<About_W> kBindings[] = {
    {"Canvas1", Event::Paint, &About_W::Canvas1_Paint},
    {"Canvas1", Event::MouseDown, &About_W::Canvas1_MouseDown},
    {"StaticText2", Event::Open, &About_W::StaticText2_Open},
    {"StaticText2", Event::MouseDown, &About_W::StaticText2_MouseDown},
    {"PushButton1", Event::Action, &About_W::PushButton1_Action},
};

} // namespace

About_W::About_W() {
  setAttribute(Qt::WA_DeleteOnClose);
  Layout();
  CreateControls();
  form.open();
}

void About_W::Layout() {
  setWindowTitle(QStringLiteral("A propos de ..."));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setWindowModality(Qt::ApplicationModal);
  setFixedSize(510, 245);
}

void About_W::CreateControls() {
  _CreateControls0();
}

void About_W::_CreateControls0() {
  // The controls must exist before the tab order is applied and the handlers are bound, since both
  // steps look controls up by name.
  form.create(this, kControls);
  form.applyTabOrder(this);
  form.bind<About_W>(this, kBindings);
}

void About_W::Canvas1_Paint(QWidget *, QPainter &g) {
  const QImage logo = yuvologo();
  if (!logo.isNull())
    g.drawImage(0, 0, logo);
}

bool About_W::Canvas1_MouseDown(QWidget *, int, int) {
  // The maker's site opens on any click, whatever the coordinates.
  links().ShowURL(makerSite());
  return false;
}

void About_W::StaticText2_Open(QWidget *sender) {
  // The version text replaces the "Label:" placeholder of kControls.
  if (auto *label = qobject_cast<QLabel *>(sender))
    label->setText(QStringLiteral("Vordane v ") + App::ShortVersion());
}

bool About_W::StaticText2_MouseDown(QWidget *sender, int x, int y) {
  // A click on the version label behaves exactly like a click on the logo.
  return Canvas1_MouseDown(sender, x, y);
}

void About_W::PushButton1_Action(QWidget *) {
  close();
}

void About_W::reject() {
  // Escape lands here; close() makes it take the same path as the close box, through closeEvent.
  close();
}

void About_W::closeEvent(QCloseEvent *event) {
  // The single instance is released on every close path, so a later instance() call does not hand
  // out this window.
  release(this);
  event->accept();
}
