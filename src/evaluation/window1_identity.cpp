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

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

namespace {

// Gives the focus back to a date field that lost it with an incomplete date.
// It comes once the move that took the focus away is over: when the event
// loop turns again after a move by the keyboard or by the program, and only
// when every mouse button is up again after a click, so that the button, box
// or field clicked does what it would do with no date typed. The field then
// takes the focus back only if it still holds an incomplete date and is
// still without the focus: the click may have emptied or completed it.
class FocusBack : public QObject {
public:
  // Starts the focus-back of `field`, which has just lost the focus, when
  // its date is incomplete. One runs at a time: the field whose focus is
  // taken back loses it then, and lets it go even if its own date is
  // incomplete, so that two incomplete dates never take the focus from each
  // other for ever.
  static void start(QLineEdit *field) {
    if (s_running || !identity::dateIsIncomplete(field->text()))
      return;
    s_running = new FocusBack(field);
    s_running->giveOnceDelivered();
  }

  ~FocusBack() override {
    if (s_running == this)
      s_running = nullptr;
  }

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::MouseButtonRelease &&
        QGuiApplication::mouseButtons() == Qt::NoButton) {
      qApp->removeEventFilter(this);
      giveOnceDelivered(); // the release acts first
    }
    return false;
  }

private:
  explicit FocusBack(QLineEdit *field) : QObject(field), m_field(field) {}

  // Once the event under way has been delivered, gives the focus back; while
  // a mouse button is down then, a click has begun, and the focus comes back
  // once it is over.
  void giveOnceDelivered() {
    QTimer::singleShot(0, this, [this] {
      if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        qApp->installEventFilter(this);
        return;
      }
      if (m_field->isVisible() && !m_field->hasFocus() &&
          identity::dateIsIncomplete(m_field->text()))
        m_field->setFocus(Qt::OtherFocusReason);
      s_running = nullptr;
      deleteLater();
    });
  }

  QLineEdit *m_field; // the parent
  static inline FocusBack *s_running = nullptr;
};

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
  if (auto *field = qobject_cast<QLineEdit *>(sender))
    FocusBack::start(field);
}

void Window1::DateNaissanceEF_LostFocus(QWidget *sender) {
  if (auto *field = qobject_cast<QLineEdit *>(sender))
    FocusBack::start(field);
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
          identity::ageText(birthField->text(), appClock().now().date(), ageField->maxLength()))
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
