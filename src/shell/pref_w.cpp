#include "pref_w.h"

#include "app.h"
#include "preferences.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>

namespace {

// clang-format off
const ControlRecord kControls[] = {
    {.name = "majautoCB", .index = -1, .kind = Kind::CheckBox, .left = 20, .top = 35,
     .width = 318, .height = 43,
     .text = "Vérifier la disponibilité d'une nouvelle version d'Vordane au démarrage de "
             "l'application"},
    {.name = "FermerBTN", .index = -1, .kind = Kind::PushButton, .left = 58, .top = 115,
     .width = 80, .height = 20, .text = "Fermer", .isCancel = true},
    {.name = "EnregistrerBTN", .index = -1, .kind = Kind::PushButton, .left = 196, .top = 115,
     .width = 95, .height = 20, .text = "Enregistrer", .isDefault = true},
};
// clang-format on

const Binding<Pref_W> kBindings[] = {
    {"majautoCB", Event::Open, &Pref_W::majautoCB_Open},
    {"FermerBTN", Event::Action, &Pref_W::FermerBTN_Action},
    {"EnregistrerBTN", Event::Action, &Pref_W::EnregistrerBTN_Action},
};

// A check box draws its text on one line; break it at blanks so that it
// fits beside the indicator, on as many lines as it takes.
void wrapText(QCheckBox *box) {
  const int width = box->width() -
                    box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) -
                    box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
  const QFontMetrics metrics(box->font());
  QStringList lines;
  for (const QString &word : box->text().split(u' ')) {
    if (!lines.isEmpty() && metrics.horizontalAdvance(lines.last() + u' ' + word) <= width)
      lines.last() += u' ' + word;
    else
      lines.append(word);
  }
  box->setText(lines.join(u'\n'));
}

} // namespace

Pref_W::Pref_W() {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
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
  // Return presses the default button and Escape the cancel button, as in a
  // dialog.
  const char *button = nullptr;
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
    button = "EnregistrerBTN";
  else if (event->key() == Qt::Key_Escape)
    button = "FermerBTN";
  if (!button) {
    QWidget::keyPressEvent(event);
    return;
  }
  form.controls.get<QPushButton>(QString::fromLatin1(button))->click();
}
