/*
 * Builds the fixed-size closing window from a control table, links its labels to two web pages,
 * and quits the application when the window closes or its button is pressed. The constructor
 * creates the controls, widens the two address labels, sets the tab order, binds the handlers and
 * runs the Open handlers before showing the window. The instance is tracked through SingleInstance
 * and released on close.
 */
#include "window2.h"
#include "toolkit/documentwindow.h"

#include "app.h"
#include "config.h"
#include "links.h"
#include "toolkit/seams.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace {

constexpr QRgb kBlue = 0xff0000ff;

// Rows are created in this order; the address labels take their text from VORDANE_MAKER_SITE, so
// their design width may be too small for it.
const ControlRecord kControls[] = {
    {.name = "StaticText1",
     .index = -1,
     .kind = Kind::Label,
     .left = 20,
     .top = 54,
     .width = 425,
     .height = 101,
     .text = "1- Pensez à retourner régulièrement sur le site de Vordane pour télécharger la "
             "dernière version.\n\n2- Découvrez Vordane version \"Pro\" qui conserve toutes les "
             "grilles GIR de vos patients dans une base de données pour les retrouver "
             "ultérieurement et faire des statistiques",
     .multiline = true},
    {.name = "PushButton1",
     .index = -1,
     .kind = Kind::PushButton,
     .left = 159,
     .top = 342,
     .width = 146,
     .height = 20,
     .text = "Fermer et quitter",
     .isDefault = true},
    {.name = "StaticText5",
     .index = -1,
     .kind = Kind::Label,
     .left = 60,
     .top = 297,
     .width = 168,
     .height = 19,
     .text = "Plus d'infos sur HALVETRA",
     .align = Align::Right},
    {.name = "StaticText4",
     .index = -1,
     .kind = Kind::Label,
     .left = 236,
     .top = 295,
     .width = 200,
     .height = 19,
     .text = VORDANE_MAKER_SITE "/halvetra/",
     .bold = true,
     .underline = true,
     .textColor = kBlue},
    {.name = "StaticText6",
     .index = -1,
     .kind = Kind::Label,
     .left = 20,
     .top = 205,
     .width = 425,
     .height = 89,
     .text = "3- Si vous souhaitez aller plus loin nous avons conçu le logiciel Halvetra qui gère "
             "non seulement vos grilles AGGIR, mais également vos patients, leurs traitements, "
             "les intervenants à domicile, les plans d’aide, ... et qui édite votre bilan "
             "d’activité destiné à votre direction ou à vos tutelles.",
     .multiline = true},
    {.name = "StaticText2",
     .index = -1,
     .kind = Kind::Label,
     .left = 40,
     .top = 155,
     .width = 200,
     .height = 19,
     .text = "Vordane Pro est disponible sur"},
    {.name = "StaticText7",
     .index = -1,
     .kind = Kind::Label,
     .left = 240,
     .top = 155,
     .width = 200,
     .height = 19,
     .text = VORDANE_MAKER_SITE "/aggir/",
     .bold = true,
     .underline = true,
     .textColor = kBlue},
    {.name = "StaticText8",
     .index = -1,
     .kind = Kind::Label,
     .left = 79,
     .top = 14,
     .width = 357,
     .height = 20,
     .text = "Merci d'avoir utilisé Vordane .... Ah oui j'oubliais :"},
};

// Four labels open halvetraPage() and two open proPage(); several names share one handler.
const Binding<Window2> kBindings[] = {
    {"StaticText1", Event::MouseDown, &Window2::StaticText1_MouseDown},
    {"PushButton1", Event::Action, &Window2::PushButton1_Action},
    {"StaticText5", Event::MouseDown, &Window2::StaticText1_MouseDown},
    {"StaticText4", Event::MouseDown, &Window2::StaticText1_MouseDown},
    {"StaticText6", Event::MouseDown, &Window2::StaticText1_MouseDown},
    {"StaticText2", Event::MouseDown, &Window2::StaticText2_MouseDown},
    {"StaticText7", Event::MouseDown, &Window2::StaticText2_MouseDown},
};

} // namespace

Window2::Window2() {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Window | kMinimizableFrame);
  setWindowTitle(QStringLiteral("Vordane"));
  setFixedSize(465, 382);
  form.create(this, kControls);
  // The site is a setting: each link widens to show its whole address.
  for (const char *link : {"StaticText4", "StaticText7"})
    form.widenToShowText(form.controls.get(QString::fromLatin1(link)), width());
  form.applyTabOrder(this);
  form.bind<Window2>(this, kBindings);
  form.open();
  show();
}

// The relay ignores the returned value, so the press still reaches the label.
bool Window2::StaticText1_MouseDown(QWidget *, int, int) {
  links().ShowURL(halvetraPage());
  return false;
}

bool Window2::StaticText2_MouseDown(QWidget *, int, int) {
  links().ShowURL(proPage());
  return false;
}

// Same outcome as closing the window: both call Quit(0).
void Window2::PushButton1_Action(QWidget *) {
  App::instance()->Quit(0);
}

void Window2::Event_Close() {
  App::instance()->Quit(0);
}

// The window is released first, then the application is asked to quit; the close is accepted in
// every case, so the window cannot stay open.
void Window2::closeEvent(QCloseEvent *event) {
  release(this);
  Event_Close();
  event->accept();
}

// Return or Enter presses PushButton1, the default button; no button here is marked cancel, so
// Escape goes on to QWidget.
void Window2::keyPressEvent(QKeyEvent *event) {
  if (!form.pressDefaultButton(event))
    QWidget::keyPressEvent(event);
}
