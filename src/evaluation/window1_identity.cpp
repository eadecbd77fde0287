// The evaluation window's identity rules, footer links and buttons.

#include "config.h"
#include "evaluation/identity.h"
#include "evaluation/window1.h"
#include "help/help_w.h"
#include "shell/about_w.h"
#include "shell/app.h"
#include "shell/links.h"
#include "shell/logos.h"
#include "toolkit/documentwindow.h"
#include "toolkit/seams.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace {

// The date field that is taking the focus back, while it does so. The field it
// takes the focus from loses it then, and must let it go even if its own date
// is incomplete: otherwise two incomplete fields would take the focus from
// each other for ever.
QPointer<QLineEdit> g_takingFocusBack;

void keepFocusOnIncompleteDate(QWidget *sender) {
  auto *field = qobject_cast<QLineEdit *>(sender);
  if (!field || !identity::dateIsIncomplete(field->text()))
    return;
  if (g_takingFocusBack && g_takingFocusBack != field)
    return;
  g_takingFocusBack = field;
  // The focus is still moving: give it back once the move is over.
  QTimer::singleShot(0, field, [field] {
    if (!field->hasFocus())
      field->setFocus(Qt::OtherFocusReason);
    g_takingFocusBack = nullptr;
  });
}

void replaceText(QWidget *sender, QString (*rule)(const QString &)) {
  auto *field = qobject_cast<QLineEdit *>(sender);
  if (!field)
    return;
  const QString tidy = rule(field->text());
  if (tidy != field->text())
    field->setText(tidy);
}

void showAbout() {
  dialogs().showModal(About_W::instance());
}

} // namespace

void Window1::NomEF_LostFocus(QWidget *sender) {
  replaceText(sender, identity::Uppercase);
}

void Window1::PrenomEF_LostFocus(QWidget *sender) {
  replaceText(sender, identity::Titlecase);
}

void Window1::EvaluateurEF_LostFocus(QWidget *sender) {
  replaceText(sender, identity::Titlecase);
}

void Window1::DateEvalEF_Open(QWidget *sender) {
  if (auto *field = qobject_cast<QLineEdit *>(sender))
    field->setText(identity::dayMonthYear(appClock().now().date()));
}

void Window1::DateEvalEF_LostFocus(QWidget *sender) {
  keepFocusOnIncompleteDate(sender);
}

void Window1::DateNaissanceEF_LostFocus(QWidget *sender) {
  keepFocusOnIncompleteDate(sender);
  setAgeFromBirthDate();
}

void Window1::AgeEF_GotFocus(QWidget *) {
  setAgeFromBirthDate();
}

void Window1::setAgeFromBirthDate() {
  QLineEdit *ageField = field("AgeEF");
  QLineEdit *birthField = field("DateNaissanceEF");
  if (!ageField || !birthField)
    return;
  if (const std::optional<QString> age =
          identity::ageText(birthField->text(), appClock().now().date()))
    ageField->setText(*age);
}

bool Window1::StaticText21_MouseDown(QWidget *, int, int) {
  showInFront(Help_W::instance());
  return false;
}

void Window1::StaticText50_Open(QWidget *sender) {
  if (auto *label = qobject_cast<QLabel *>(sender))
    label->setText(QStringLiteral("Vordane v ") + App::ShortVersion() +
                   QStringLiteral(" - email : "));
}

bool Window1::StaticText50_MouseDown(QWidget *, int, int) {
  links().ShowURL(QStringLiteral("mailto:" VORDANE_FEEDBACK_MAIL "?subject=Vordane v") +
                  App::ShortVersion());
  return false;
}

bool Window1::StaticText49_MouseDown(QWidget *, int, int) {
  links().ShowURL(QStringLiteral("mailto:" VORDANE_CONTACT_MAIL "?subject=Vordane v ") +
                  App::ShortVersion());
  return false;
}

bool Window1::StaticText48_MouseDown(QWidget *, int, int) {
  showAbout();
  return false;
}

bool Window1::Canvas1_MouseDown(QWidget *, int, int) {
  showAbout();
  return false;
}

void Window1::Canvas1_Paint(QWidget *, QPainter &g) {
  const QImage logo = yuvologo25();
  if (!logo.isNull())
    g.drawImage(0, 0, logo);
}

void Window1::PushButton1_Action(QWidget *) {
  dialogs().messageBox(QStringLiteral("Vordane Pro est une version évoluée de Vordane qui vous "
                                      "permet d'archiver les grilles GIR, faire des "
                                      "statistiques, ...\n\nUn version démo gratuite est "
                                      "disponible sur le site " VORDANE_MAKER_HOST "."));
  links().ShowURL(proPage());
}
