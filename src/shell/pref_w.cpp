#include "pref_w.h"
#include "toolkit/documentwindow.h"

#include "app.h"
#include "preferences.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace {

const ControlRecord kControls[] = {
    {.name = "majautoCB",
     .index = -1,
     .kind = Kind::CheckBox,
     .left = 20,
     .top = 35,
     .width = 318,
     .height = 43,
     .text = "Vérifier la disponibilité d'une nouvelle version de Vordane au démarrage de "
             "l'application"},
    {.name = "FermerBTN",
     .index = -1,
     .kind = Kind::PushButton,
     .left = 58,
     .top = 115,
     .width = 80,
     .height = 20,
     .text = "Fermer",
     .isCancel = true},
    {.name = "EnregistrerBTN",
     .index = -1,
     .kind = Kind::PushButton,
     .left = 196,
     .top = 115,
     .width = 95,
     .height = 20,
     .text = "Enregistrer",
     .isDefault = true},
};

const Binding<Pref_W> kBindings[] = {
    {"majautoCB", Event::Open, &Pref_W::majautoCB_Open},
    {"FermerBTN", Event::Action, &Pref_W::FermerBTN_Action},
    {"EnregistrerBTN", Event::Action, &Pref_W::EnregistrerBTN_Action},
};

// A check box draws its text on one line; break it at blanks so that each
// line, with the indicator, fits in the box's width.
void wrapText(QCheckBox *box) {
  const QStringList words = box->text().split(u' ');
  QString done;
  QString line = words.first();
  for (const QString &word : words.sliced(1)) {
    box->setText(line + u' ' + word);
    if (box->sizeHint().width() <= box->width()) {
      line += u' ' + word;
    } else {
      done += line + u'\n';
      line = word;
    }
  }
  box->setText(done + line);
}

} // namespace

Pref_W::Pref_W() {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Window | kMinimizableFrame);
  setWindowTitle(QStringLiteral("Préférences"));
  setFixedSize(349, 155);
  form.create(this, kControls);
  wrapText(majautoCB());
  form.applyTabOrder(this);
  form.bind<Pref_W>(this, kBindings);
  form.open();
  show();
}

QCheckBox *Pref_W::majautoCB() const {
  return form.controls.get<QCheckBox>(QStringLiteral("majautoCB"));
}

void Pref_W::majautoCB_Open(QWidget *) {
  majautoCB()->setChecked(App::instance()->majauto == QStringLiteral("oui"));
}

void Pref_W::FermerBTN_Action(QWidget *) {
  close();
}

// A failed save says why and leaves the window open, so that the grid being
// typed in the evaluation window is not lost with the application.
void Pref_W::EnregistrerBTN_Action(QWidget *) {
  const QString majauto = majautoCB()->isChecked() ? QStringLiteral("oui") : QStringLiteral("non");
  if (savePreferences(*App::instance(), majauto))
    close();
}

void Pref_W::closeEvent(QCloseEvent *event) {
  release(this);
  event->accept();
}

void Pref_W::keyPressEvent(QKeyEvent *event) {
  if (!form.pressDefaultButton(event))
    QWidget::keyPressEvent(event);
}
