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

// Gives the focus back to a date field that lost it with an incomplete date,
// once the move that took the focus away is over, so that the button, box or
// field clicked first does what it would do with no date typed. The field
// then takes the focus back only if it is still shown, without the focus and
// incomplete: the move may have emptied or completed it.
//
// A move by the keyboard or by the program is over when the event loop turns
// again. A click, known by a press that comes after the focus left (the
// press that took it, or one that came before the loop turned), is over at
// the first event that the application sees with no mouse button down: the
// release itself, or any event after a release that never reached the
// window, as when a modal window opened on the press blocks it.
class FocusBack : public QObject {
public:
  // Starts the focus-back of `field`, which has just lost the focus, when
  // its date is incomplete. One runs at a time: the field whose focus is
  // given back loses it then, and lets it go even if its own date is
  // incomplete, so that two incomplete dates never take the focus from each
  // other for ever. A new one replaces one that still waits for a click to
  // end, whose release Qt may never hear of (lost while the window was
  // unmapped or another program held the pointer).
  static void start(QLineEdit *field) {
    if (!identity::dateIsIncomplete(field->text()))
      return;
    if (s_running && !s_running->m_waiting)
      return;
    delete s_running;
    s_running = new FocusBack(field);
  }

  ~FocusBack() override {
    qApp->removeEventFilter(this);
    if (s_running == this)
      s_running = nullptr;
  }

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
      m_clicking = true;
    } else if (m_clicking && QGuiApplication::mouseButtons() == Qt::NoButton) {
      m_clicking = false;
      if (m_waiting)
        giveBackNextTurn(); // the release, if delivered, acts first
    }
    return false;
  }

private:
  explicit FocusBack(QLineEdit *field) : QObject(field), m_field(field) {
    qApp->installEventFilter(this);
    giveBackNextTurn();
  }

  // When the event loop turns again, gives the focus back, or waits for the
  // click under way to end.
  void giveBackNextTurn() {
    m_waiting = false;
    QTimer::singleShot(0, this, [this] {
      if (m_clicking) {
        m_waiting = true;
        return;
      }
      if (m_field->isVisible() && !m_field->hasFocus() &&
          identity::dateIsIncomplete(m_field->text()))
        m_field->setFocus(Qt::OtherFocusReason);
      qApp->removeEventFilter(this);
      s_running = nullptr;
      deleteLater();
    });
  }

  QLineEdit *m_field;      // the parent
  bool m_clicking = false; // a press came, and no event since with no button down
  bool m_waiting = false;  // for the click under way to end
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
