#include "nobutton.h"
#include "recordingseams.h"
#include "testmain.h"

#include "config.h"
#include "evaluation/window1.h"
#include "help/help_w.h"
#include "shell/about_w.h"
#include "shell/app.h"
#include "shell/links.h"
#include "shell/logos.h"
#include "shell/menubar1.h"
#include "toolkit/textfield.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QStyleHints>

#include <algorithm>
#include <memory>

namespace {

// The left button pressed on a window at a point, moved by moveTo(),
// released where it is by release() or, should a check fail first, when the
// test function returns.
class HeldButton {
public:
  HeldButton(QWindow *window, QPoint at) : m_window(window), m_at(at) {
    QTest::mousePress(window, Qt::LeftButton, {}, at);
  }
  ~HeldButton() { release(); }
  void moveTo(QPoint at) {
    QTest::mouseMove(m_window, at);
    m_at = at;
  }
  void release() {
    if (m_window)
      QTest::mouseRelease(m_window, Qt::LeftButton, {}, m_at);
    m_window = nullptr;
  }

private:
  QPointer<QWindow> m_window;
  QPoint m_at;
};

// The date typed in the date tests, digit by digit, and the place of each
// of its digits in a field masked "##/##/####".
const QString dateDigits = QStringLiteral("12031950");
constexpr int digitPlace[] = {0, 1, 3, 4, 6, 7, 8, 9};

// After the first `n` digits of the date: the end of what was typed, and the
// place where typing goes on.
int typedEndAfter(int n) {
  return n ? digitPlace[n - 1] + 1 : 0;
}
int entryEndAfter(int n) {
  return n < 8 ? digitPlace[n] : 10;
}

// How many digits of the date stand before `position` in a date field.
int digitsBefore(int position) {
  return int(std::count_if(std::begin(digitPlace), std::end(digitPlace),
                           [position](int place) { return place < position; }));
}

// Where the caret of `edit` stands and what it selects, for messages.
QString caretAndSelection(const QLineEdit *edit) {
  return QStringLiteral("caret %1, selected \"%2\"")
      .arg(edit->cursorPosition())
      .arg(edit->selectedText());
}

// While it lives, the double-click interval is long enough that no stall of
// the machine ends a double or a triple click.
class SlowDoubleClicks {
public:
  SlowDoubleClicks() : m_interval(QGuiApplication::styleHints()->mouseDoubleClickInterval()) {
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(60000);
  }
  ~SlowDoubleClicks() { QGuiApplication::styleHints()->setMouseDoubleClickInterval(m_interval); }
  SlowDoubleClicks(const SlowDoubleClicks &) = delete;
  SlowDoubleClicks &operator=(const SlowDoubleClicks &) = delete;

private:
  int m_interval;
};

// A plain QLineEdit set up as `field` is, for what Qt does on its own.
std::unique_ptr<QLineEdit> plainLike(const QLineEdit *field) {
  auto plain = std::make_unique<QLineEdit>();
  plain->setFont(field->font());
  plain->setInputMask(field->inputMask());
  plain->setMaxLength(field->maxLength());
  plain->setAlignment(field->alignment());
  plain->resize(field->size());
  plain->ensurePolished();
  return plain;
}

// Counts the focus arrivals of the widgets it watches.
class FocusCounter : public QObject {
public:
  int arrivals = 0;
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::FocusIn)
      ++arrivals;
    return false;
  }
};

} // namespace

class TstWindow1Identity : public QObject {
  Q_OBJECT

  std::unique_ptr<RecordingSeams> seams;
  QPointer<Window1> window;

  QLineEdit *field(const char *name) const { return window->field(name); }

  // Drops the window without its close step, so that no farewell window
  // opens. Hidden first: its fields lose the focus while it is whole.
  void dropWindow() {
    if (window)
      window->hide();
    delete window.data();
  }

  // Opens a new evaluation window, active, on the day given.
  void openWindow(QDate today) {
    dropWindow();
    seams->today = QDateTime(today, QTime(10, 0));
    window = Window1::instance();
    // With no window manager to activate it (a bare X display), the window
    // asks for the focus itself once it is mapped.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
  }

  // Types digits into an empty masked date field, from its first position.
  void typeDate(QLineEdit *date, const QString &digits) {
    date->setFocus();
    date->clear();
    date->home(false);
    QTest::keyClicks(date, digits);
  }

  // Runs what the event loop holds, such as a deferred focus move.
  static void settle() {
    for (int turn = 0; turn < 3; ++turn)
      QCoreApplication::processEvents();
  }

  // Opens the Edition menu of the menu bar, as a click on it would.
  QMenu *openEditionMenu() {
    QMenu *menu = MenuBar1::instance()->menus().at(1);
    menu->popup(window->mapToGlobal(QPoint(40, 0)));
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }))
      return nullptr;
    settle();
    return menu;
  }

  // Opens the Edition menu and closes it again without choosing anything.
  void openAndCloseMenu() {
    QMenu *menu = openEditionMenu();
    QVERIFY(menu);
    menu->close();
    QTRY_VERIFY(!menu->isVisible());
    settle();
  }

  // Chooses `item` in the Edition menu with the mouse.
  void chooseEditionItem(const char *item) {
    QMenu *menu = openEditionMenu();
    QVERIFY(menu);
    QAction *action = MenuBar1::instance()->item(item);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    QTRY_VERIFY(!menu->isVisible());
    settle();
  }

  // Types the text of the current row of a menu test into its field, over a
  // date of birth typed first when the row has one; answers the field.
  QLineEdit *typeRow() {
    QFETCH(QString, name);
    QFETCH(QString, birthDigits);
    QFETCH(QString, typed);
    if (!birthDigits.isEmpty())
      typeDate(field("DateNaissanceEF"), birthDigits);
    QLineEdit *edit = field(name.toUtf8().constData());
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    return edit;
  }

  // Chooses the item labelled `item` in the field's context menu with the
  // mouse.
  void chooseContextItem(QLineEdit *edit, const QString &item) {
    const QPoint at(5, edit->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, edit->mapToGlobal(at));
    QApplication::sendEvent(edit, &event);
    QPointer<QMenu> menu;
    QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    QAction *chosen = nullptr;
    for (QAction *action : menu->actions())
      if (action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0) == item)
        chosen = action;
    QVERIFY(chosen);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
    QTRY_VERIFY(!menu || !menu->isVisible());
    settle();
  }

  // Drags `text` in from elsewhere and drops it on `target` at `at`;
  // answers whether the target took the drop.
  [[nodiscard]] static bool dropText(QWidget *target, QPoint at, const QString &text) {
    QMimeData data;
    data.setText(text);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
  }

  // The point of the window where a click puts the caret of `edit` at
  // `position`: the first such pixel across the middle of the field, or
  // its right end for -1.
  QPoint pointWhereCaretGoes(QLineEdit *edit, int position) const {
    const int y = edit->height() / 2;
    int x = edit->width() - 3;
    if (position >= 0)
      for (x = 0; x < edit->width() && edit->cursorPositionAt(QPoint(x, y)) != position;)
        ++x;
    return edit->mapTo(window, QPoint(x, y));
  }

  // The point at the middle of `control`, in the coordinates of its window.
  QPoint middleInWindow(QWidget *control) const {
    return control->mapTo(window, control->rect().center());
  }

  // Presses through the window each key of `keys`, written with Qt's
  // portable names ("Home, Shift+End").
  void pressKeys(const QString &keys) const {
    const QKeySequence sequence(keys, QKeySequence::PortableText);
    for (int i = 0; i < sequence.count(); ++i)
      QTest::keyClick(window->windowHandle(), sequence[i].key(), sequence[i].keyboardModifiers());
  }

  // Presses through the window the first key bound to `key`.
  void pressKey(QKeySequence::StandardKey key) const {
    pressKeys(QKeySequence::keyBindings(key).value(0).toString(QKeySequence::PortableText));
  }

  // Selects the whole of `edit` by `way`: a triple click at its right end,
  // Ctrl+A, the Edition menu or the context menu.
  void selectAllBy(QLineEdit *edit, const QString &way) {
    if (way == "triple click") {
      QWindow *handle = window->windowHandle();
      // Away first, so that no click before counts in this one.
      QTest::mouseMove(handle, QPoint(1, 1));
      const SlowDoubleClicks slow;
      const QPoint end = pointWhereCaretGoes(edit, -1);
      QTest::mouseDClick(handle, Qt::LeftButton, {}, end);
      QTest::mouseClick(handle, Qt::LeftButton, {}, end);
    } else if (way == "Ctrl+A") {
      pressKeys("Ctrl+A");
    } else if (way == "Edition menu") {
      chooseEditionItem("EditSelectAll");
    } else {
      chooseContextItem(edit, QStringLiteral("Tout sélectionner"));
    }
  }

  // Undoes or redoes in `edit` by `way`: the keys, the Edition menu (which
  // has no redo item: the keys redo) or the context menu.
  void undoBy(QLineEdit *edit, const QString &way) {
    if (way == "keys")
      pressKey(QKeySequence::Undo);
    else if (way == "Edition menu")
      chooseEditionItem("EditUndo");
    else
      chooseContextItem(edit, QStringLiteral("Annuler"));
  }
  void redoBy(QLineEdit *edit, const QString &way) {
    if (way == "context menu")
      chooseContextItem(edit, QStringLiteral("Rétablir"));
    else
      pressKey(QKeySequence::Redo);
  }

  // The focusable control that Tab leaves for `control`.
  static QWidget *beforeInTabChain(QWidget *control) {
    QWidget *w = control->previousInFocusChain();
    while (w != control && !(w->focusPolicy() & Qt::TabFocus))
      w = w->previousInFocusChain();
    return w;
  }

private slots:
  void init() {
    QVERIFY2(noMouseButtonHeld(), heldMouseButtonsMessage().constData());
    seams = std::make_unique<RecordingSeams>();
    openWindow(QDate(2026, 2, 1));
  }
  void cleanup() {
    if (About_W *about = About_W::live()) // left open by a failed check
      about->close();
    dropWindow();
    seams.reset();
    QVERIFY2(noMouseButtonHeld(), heldMouseButtonsMessage().constData());
  }

  void evaluationDateAtOpen() { QCOMPARE(field("DateEvalEF")->text(), QString("01/02/2026")); }

  void caseRulesOnLeaving_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("surname") << "NomEF"
                             << "dupont"
                             << "DUPONT";
    QTest::newRow("surname, accents") << "NomEF"
                                      << "lefèvre"
                                      << "LEFÈVRE";
    QTest::newRow("empty surname") << "NomEF"
                                   << ""
                                   << "";
    QTest::newRow("first name") << "PrenomEF"
                                << "jean"
                                << "Jean";
    QTest::newRow("first name, accent") << "PrenomEF"
                                        << "élodie"
                                        << "Élodie";
    QTest::newRow("compound first name") << "PrenomEF"
                                         << "JEAN-PIERRE"
                                         << "Jean-Pierre";
    QTest::newRow("evaluator") << "EvaluateurEF"
                               << "marie dubois"
                               << "Marie Dubois";
    QTest::newRow("empty evaluator") << "EvaluateurEF"
                                     << ""
                                     << "";
    QTest::newRow("address untouched") << "AdresseEF"
                                       << "rue des lilas"
                                       << "rue des lilas";
  }
  void caseRulesOnLeaving() {
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QLineEdit *edit = field(name.toUtf8().constData());
    edit->setFocus();
    edit->insert(typed);           // keyClicks types ASCII only
    QCOMPARE(edit->text(), typed); // nothing changes while typing
    field("DossierEF")->setFocus();
    QCOMPARE(edit->text(), kept);
  }

  void incompleteDateKeepsFocus_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<bool>("keeps");
    for (const char *name : {"DateEvalEF", "DateNaissanceEF"}) {
      const QByteArray n(name);
      QTest::newRow(n + ", nothing") << name << "" << false;
      QTest::newRow(n + ", one digit") << name << "1" << true;
      QTest::newRow(n + ", 8 characters") << name << "120319" << true;
      QTest::newRow(n + ", 10 characters") << name << "12031950" << false;
      QTest::newRow(n + ", no real date") << name << "99999999" << false;
    }
  }
  void incompleteDateKeepsFocus() {
    QFETCH(QString, name);
    QFETCH(QString, digits);
    QFETCH(bool, keeps);
    QLineEdit *date = field(name.toUtf8().constData());
    typeDate(date, digits);
    const QString typed = date->text();
    QLineEdit *elsewhere = field("DossierEF");
    elsewhere->setFocus();
    settle();
    QTRY_COMPARE(QApplication::focusWidget(), keeps ? date : elsewhere);
    QCOMPARE(date->text(), typed); // neither changed nor cleared
  }

  // Two incomplete date fields must not take the focus from each other.
  void noPingPongBetweenDates() {
    QLineEdit *evaluation = field("DateEvalEF");
    QLineEdit *birth = field("DateNaissanceEF");
    field("NomEF")->setFocus();
    birth->setText("1");
    evaluation->setText("12/03/19");
    evaluation->setFocus();
    settle();
    FocusCounter counter;
    evaluation->installEventFilter(&counter);
    birth->installEventFilter(&counter);
    birth->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), evaluation);
    const int arrivals = counter.arrivals;
    QVERIFY(arrivals <= 2);
    settle();
    QCOMPARE(counter.arrivals, arrivals);
    QCOMPARE(QApplication::focusWidget(), evaluation);
  }

  // A click while a date is incomplete acts as it would with no date typed,
  // however long the button is held; the date takes the focus back once the
  // click is over, if it is still incomplete then. The clicks go through the
  // window, as the user's do, so that the application sees the button held.
  void clickWhileADateIsIncomplete_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("held");
    QTest::addColumn<QString>("focusEnds"); // where the focus ends and the typing lands
    QTest::addColumn<QString>("typedLands");
    for (const char *date : {"DateNaissanceEF", "DateEvalEF"})
      for (const bool held : {true, false}) {
        const QByteArray row = QByteArray(date) + (held ? ", held click on " : ", quick click on ");
        QTest::newRow(row + "the new grid") << date << "newGrillePB" << held << "NomEF"
                                            << "a1950";
        QTest::newRow(row + "a grid box")
            << date << "spontanementcb_0" << held << date << "12/03/1950";
        QTest::newRow(row + "another field") << date << "DossierEF" << held << date << "12/03/1950";
      }
  }
  void clickWhileADateIsIncomplete() {
    QFETCH(QString, date);
    QFETCH(QString, target);
    QFETCH(bool, held);
    QFETCH(QString, focusEnds);
    QFETCH(QString, typedLands);
    QLineEdit *dateField = field(date.toUtf8().constData());
    field("NomEF")->setText("DUPONT");
    typeDate(dateField, "1203");
    QCOMPARE(dateField->text(), QString("12/03/"));
    QWidget *clicked = window->form.controls.get(target);
    QVERIFY(clicked);
    const QPoint at = middleInWindow(clicked);
    QCOMPARE(window->childAt(at), clicked);
    QWindow *handle = window->windowHandle();
    if (held) {
      QTest::mousePress(handle, Qt::LeftButton, {}, at);
      settle();
      QTest::mouseRelease(handle, Qt::LeftButton, {}, at);
    } else {
      QTest::mouseClick(handle, Qt::LeftButton, {}, at);
    }
    settle();

    if (target == "newGrillePB") {
      QCOMPARE(field("NomEF")->text(), QString());
      QCOMPARE(field("DateNaissanceEF")->text(), QString("//"));
      QCOMPARE(field("DateEvalEF")->text(), QString("01/02/2026"));
    } else if (target == "DossierEF") {
      QCOMPARE(dateField->text(), QString("12/03/"));
    } else {
      QVERIFY(window->spontanementcb(0)->isChecked());
    }
    QLineEdit *focused = field(focusEnds.toUtf8().constData());
    QCOMPARE(QApplication::focusWidget(), focused);
    QTest::keyClicks(QApplication::focusWidget(), "a1950");
    QCOMPARE(focused->text(), typedLands);
  }

  // A click that begins before the focus left by Tab has come back to an
  // incomplete date acts too, and the focus comes back once it is over.
  void clickJustAfterLeavingAnIncompleteDate() {
    QLineEdit *birth = field("DateNaissanceEF");
    typeDate(birth, "1203");
    QTest::keyClick(birth, Qt::Key_Tab); // the focus comes back when the loop turns
    QCheckBox *box = window->spontanementcb(0);
    const QPoint at = middleInWindow(box);
    QCOMPARE(window->childAt(at), box);
    QWindow *handle = window->windowHandle();
    QTest::mousePress(handle, Qt::LeftButton, {}, at); // the loop turns, the button down
    settle();
    QTest::mouseRelease(handle, Qt::LeftButton, {}, at);
    settle();
    QVERIFY(box->isChecked());
    QCOMPARE(QApplication::focusWidget(), birth);
    QCOMPARE(birth->text(), QString("12/03/"));
  }

  // A press that opens a modal window takes the release from the window:
  // the focus-back started just before ends all the same once the button is
  // up, and an incomplete date left by the keyboard afterwards keeps the
  // focus too.
  void focusBackAfterAModalOpenedOnThePress() {
    QLineEdit *birth = field("DateNaissanceEF");
    QLineEdit *evaluation = field("DateEvalEF");
    seams->modalStaysOpen = true;
    typeDate(birth, "1203");
    QWidget *logo = window->control("Canvas1");
    const QPoint at = middleInWindow(logo);
    QCOMPARE(window->childAt(at), logo);
    QWindow *handle = window->windowHandle();
    QTest::keyClick(birth, Qt::Key_Tab);
    HeldButton press(handle, at); // in the same turn of the loop
    QCOMPARE(seams->log, QStringList{"modal: About_W"});
    QPointer<About_W> about = About_W::live();
    QVERIFY(about && about->isModal() && about->isVisible());
    press.release(); // the blocked window never sees it
    settle();
    QTest::keyClick(about, Qt::Key_Escape);
    QTRY_VERIFY(!about || !about->isVisible());
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTRY_COMPARE(QApplication::focusWidget(), birth);

    QTest::keyClicks(birth, "1950");
    typeDate(evaluation, "1203");
    QTest::keyClick(evaluation, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), evaluation);
    QCOMPARE(birth->text(), QString("12/03/1950"));
  }

  // A release that Qt never hears of (lost while the window was unmapped or
  // the pointer held by another program) leaves a focus-back waiting: a new
  // one, started by the keyboard, is not held up by it.
  void focusBackAfterALostRelease() {
    QLineEdit *birth = field("DateNaissanceEF");
    QLineEdit *evaluation = field("DateEvalEF");
    typeDate(birth, "1203");
    QCheckBox *box = window->spontanementcb(0);
    const QPoint at = middleInWindow(box);
    QWindow *handle = window->windowHandle();
    QTest::keyClick(birth, Qt::Key_Tab);
    HeldButton press(handle, at); // its release is lost
    settle();
    QCOMPARE(QApplication::focusWidget(), box);
    typeDate(evaluation, "1203");
    QTest::keyClick(evaluation, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), evaluation);
    press.release(); // heard at last, for the next test
  }

  // A click in a date field puts the caret where typing fills the date:
  // past the entry, right after it (at the start of an empty field); among
  // the entered digits, where it was clicked. The clicks go through the
  // window, as the user's do.
  void clickInADateThenType_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("typedFirst");
    QTest::addColumn<int>("clickedAt"); // where a click puts the caret, -1 the right end
    QTest::addColumn<QString>("typedAfter");
    QTest::addColumn<QString>("text");
    for (const char *date : {"DateNaissanceEF", "DateEvalEF"}) {
      const QByteArray name(date);
      QTest::newRow(name + ", empty, left edge") << date << "" << 0 << "12031950"
                                                 << "12/03/1950";
      QTest::newRow(name + ", empty, among the blanks") << date << "" << 7 << "12031950"
                                                        << "12/03/1950";
      QTest::newRow(name + ", empty, right end") << date << "" << -1 << "12031950"
                                                 << "12/03/1950";
      QTest::newRow(name + ", half typed, among the blanks") << date << "1203" << 7 << "1950"
                                                             << "12/03/1950";
      QTest::newRow(name + ", half typed, right end") << date << "1203" << -1 << "1950"
                                                      << "12/03/1950";
      // The caret stays before the first digit, which typing overwrites.
      QTest::newRow(name + ", half typed, left edge") << date << "1203" << 0 << "1950"
                                                      << "19/50/";
    }
  }
  void clickInADateThenType() {
    QFETCH(QString, date);
    QFETCH(QString, typedFirst);
    QFETCH(int, clickedAt);
    QFETCH(QString, typedAfter);
    QFETCH(QString, text);
    QLineEdit *dateField = field(date.toUtf8().constData());
    typeDate(dateField, typedFirst);
    if (typedFirst.isEmpty())
      field("NomEF")->setFocus();
    const QPoint at = pointWhereCaretGoes(dateField, clickedAt);
    // Where the click lands, whatever the font: the right end is past the
    // last character.
    const int under = dateField->cursorPositionAt(dateField->mapFrom(window, at));
    QCOMPARE(under, clickedAt < 0 ? int(dateField->displayText().size()) : clickedAt);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(QApplication::focusWidget(), dateField);
    QTest::keyClicks(dateField, typedAfter);
    QCOMPARE(dateField->text(), text);
  }

  // Every pixel across a date field, from the empty field and from each
  // typed part of a date, pointed at by a press, a Shift+press or a
  // double-click through the window, and then the rest of the digits typed;
  // or the rest of the date pasted by the middle button or dropped there.
  // At or past the end of the typed digits, the date goes on from there;
  // on them, the field does what a plain masked field does.
  void pointAtEveryPixelOfADate_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("typed"); // digits of the date typed first
    for (const char *date : {"DateNaissanceEF", "DateEvalEF"})
      for (const char *gesture :
           {"press", "Shift+press", "double-click", "middle-button paste", "drop"})
        for (int typed = 0; typed < dateDigits.size(); ++typed)
          QTest::addRow("%s, %s, %d typed", date, gesture, typed) << date << gesture << typed;
  }
  void pointAtEveryPixelOfADate() {
    QFETCH(QString, date);
    QFETCH(QString, gesture);
    QFETCH(int, typed);
    const bool middle = gesture == "middle-button paste";
    const bool drop = gesture == "drop";
    const bool inserts = middle || drop; // the rest of the date, not typed
    if (middle && !QApplication::clipboard()->supportsSelection())
      QSKIP("This platform has no selection to paste.");
    QLineEdit *dateField = field(date.toUtf8().constData());
    const std::unique_ptr<QLineEdit> plain = plainLike(dateField);
    const QString first = dateDigits.left(typed);
    // What is typed after the gesture, or put in by it: the rest of the date.
    const QString rest =
        inserts ? QString("12/03/1950").mid(entryEndAfter(typed)) : dateDigits.mid(typed);
    const Qt::KeyboardModifiers modifiers =
        gesture == "Shift+press" ? Qt::ShiftModifier : Qt::NoModifier;
    QStringList wrong;
    for (int x = 0; x < dateField->width(); ++x) {
      typeDate(dateField, first);
      if (first.isEmpty())
        field("NomEF")->setFocus();
      plain->clear();
      plain->home(false);
      QTest::keyClicks(plain.get(), first);
      const QPoint at(x, dateField->height() / 2);
      const int under = dateField->cursorPositionAt(at);
      QCOMPARE(plain->cursorPositionAt(at), under);
      QWindow *handle = window->windowHandle();
      const QPoint inWindow = dateField->mapTo(window, at);
      if (drop) {
        if (!dropText(dateField, at, rest) || !dropText(plain.get(), at, rest))
          wrong << QStringLiteral("x %1 (at %2): drop refused").arg(x).arg(under);
      } else if (middle) {
        QApplication::clipboard()->setText(rest, QClipboard::Selection);
        QTest::mouseClick(handle, Qt::MiddleButton, {}, inWindow);
        QTest::mouseClick(plain.get(), Qt::MiddleButton, {}, at);
      } else if (gesture == "double-click") {
        QTest::mouseDClick(handle, Qt::LeftButton, {}, inWindow);
        QTest::mousePress(plain.get(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(plain.get(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(plain.get(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(plain.get(), Qt::LeftButton, {}, at);
      } else {
        QTest::mouseClick(handle, Qt::LeftButton, modifiers, inWindow);
        QTest::mouseClick(plain.get(), Qt::LeftButton, modifiers, at);
      }
      if (!inserts) {
        QTest::keyClicks(dateField, rest);
        QTest::keyClicks(plain.get(), rest);
      }
      const QString expected =
          under >= typedEndAfter(typed) ? QStringLiteral("12/03/1950") : plain->text();
      if (dateField->text() != expected)
        wrong << QStringLiteral("x %1 (at %2): \"%3\", not \"%4\"")
                     .arg(x)
                     .arg(under)
                     .arg(dateField->text(), expected);
    }
    typeDate(dateField, QString()); // lets the focus go
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
  }

  // A drag in a date field selects up to the end of the entry at most: a
  // drag that starts at or past the end of the typed digits starts from
  // the end of the entry, one that ends there ends there. Positions are
  // where a click puts the caret, -1 the right end of the field.
  void dragInADate_data() {
    QTest::addColumn<QString>("typedFirst");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("typedAfter");
    QTest::addColumn<QString>("text");
    QTest::newRow("from just after the last digit to the right end") << "12" << 2 << -1 << ""
                                                                     << "031950"
                                                                     << "12/03/1950";
    QTest::newRow("among the blanks") << "12" << -1 << 7 << ""
                                      << "031950"
                                      << "12/03/1950";
    QTest::newRow("from just after the last digit, month typed") << "1203" << 5 << -1 << ""
                                                                 << "1950"
                                                                 << "12/03/1950";
    QTest::newRow("from a digit to the right end") << "12" << 1 << -1 << "2/"
                                                   << "5031950"
                                                   << "15/03/1950";
    QTest::newRow("from the right end back onto a digit") << "1203" << -1 << 3 << "03/"
                                                          << "04"
                                                          << "12/04/";
    QTest::newRow("on the digits") << "1203" << 0 << 2 << "12/"
                                   << "31"
                                   << "31/03/";
  }
  void dragInADate() {
    QFETCH(QString, typedFirst);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, selected);
    QFETCH(QString, typedAfter);
    QFETCH(QString, text);
    for (const char *date : {"DateNaissanceEF", "DateEvalEF"}) {
      QLineEdit *dateField = field(date);
      typeDate(dateField, typedFirst);
      HeldButton press(window->windowHandle(), pointWhereCaretGoes(dateField, from));
      press.moveTo(pointWhereCaretGoes(dateField, to));
      press.release();
      QCOMPARE(dateField->selectedText(), selected);
      QTest::keyClicks(dateField, typedAfter);
      QCOMPARE(dateField->text(), text);
      typeDate(dateField, QString());
    }
  }

  // Past the typed digits, a right press leaves the caret where it is,
  // and a third click in a row still selects the whole date, which a right
  // press keeps for the context menu.
  void rightPressAndTripleClickInADate() {
    QLineEdit *birth = field("DateNaissanceEF");
    typeDate(birth, "1203");
    QWindow *handle = window->windowHandle();
    const QPoint end = birth->mapTo(window, QPoint(birth->width() - 3, birth->height() / 2));
    const auto rightClick = [&] { // opens the context menu, closed at once
      QTest::mouseClick(handle, Qt::RightButton, {}, end);
      QTRY_VERIFY(QApplication::activePopupWidget());
      QApplication::activePopupWidget()->close();
      QTRY_VERIFY(!QApplication::activePopupWidget());
    };
    birth->setCursorPosition(1);
    rightClick();
    if (QTest::currentTestFailed())
      return;
    QCOMPARE(birth->cursorPosition(), 1);

    const SlowDoubleClicks slow;
    QTest::mouseDClick(handle, Qt::LeftButton, {}, end);
    QTest::mouseClick(handle, Qt::LeftButton, {}, end);
    QCOMPARE(birth->selectedText(), QString("12/03/    "));
    rightClick();
    if (QTest::currentTestFailed())
      return;
    QCOMPARE(birth->selectedText(), QString("12/03/    "));
    QTest::keyClicks(birth, "01011940");
    QCOMPARE(birth->text(), QString("01/01/1940"));
  }

  // A text dragged over a date field shows where it would go in: the end
  // of the entry when the pointer is at or past the typed digits.
  void dragOverADate() {
    QLineEdit *birth = field("DateNaissanceEF");
    typeDate(birth, "12");
    QMimeData data;
    data.setText("031950");
    const QPoint at(birth->width() - 3, birth->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(birth, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(birth, &move);
    QVERIFY(move.isAccepted());
    QCOMPARE(birth->cursorPosition(), 3);
    QDragLeaveEvent leave;
    QApplication::sendEvent(birth, &leave);
    typeDate(birth, QString());
  }

  // A separator typed early is the mask's own entry: the digits after it
  // go on in the next part of the date, as in a plain masked field.
  void typedSlashes_data() {
    QTest::addColumn<QString>("keys");
    for (const char *keys : {"1/3/1950", "12/3/1950", "1/03/1950", "12/03/1950", "/1/3/1950"})
      QTest::newRow(keys) << keys;
  }
  void typedSlashes() {
    QFETCH(QString, keys);
    QLineEdit *birth = field("DateNaissanceEF");
    const std::unique_ptr<QLineEdit> plain = plainLike(birth);
    typeDate(birth, keys);
    QTest::keyClicks(plain.get(), keys);
    QCOMPARE(birth->displayText(), plain->displayText());
    QCOMPARE(birth->cursorPosition(), plain->cursorPosition());
    if (keys.startsWith("1/3"))
      QCOMPARE(birth->text(), QString("1/3/1950"));
    typeDate(birth, QString());
  }

  // A key that moves the caret forward, after each typed part of a date,
  // leaves the caret at the end of the entry with no blank selected, as a
  // plain masked field would stand with its caret put there: Backspace then
  // erases the same digit, and the rest of the date typed completes it.
  void caretKeysInADate_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("caret");      // at most there; -1: the end of the entry
    QTest::addColumn<bool>("fromStart"); // the date selected from its start
    const struct {
      const char *keys;
      int caret;
      bool fromStart;
    } sequences[] = {
        {"End", -1, false},          {"Shift+End", -1, false},           {"Right", -1, false},
        {"Right, Right", -1, false}, {"Right, Right, Right", -1, false}, {"Ctrl+Right", -1, false},
        {"Shift+Right", -1, false},  {"Ctrl+Shift+Right", -1, false},    {"Home, End", -1, false},
        {"Home, Right", 1, false},   {"Home, Shift+End", -1, true},
    };
    for (const char *date : {"DateNaissanceEF", "DateEvalEF"})
      for (const auto &sequence : sequences)
        QTest::addRow("%s, %s", date, sequence.keys)
            << date << sequence.keys << sequence.caret << sequence.fromStart;
  }
  void caretKeysInADate() {
    QFETCH(QString, date);
    QFETCH(QString, keys);
    QFETCH(int, caret);
    QFETCH(bool, fromStart);
    QLineEdit *dateField = field(date.toUtf8().constData());
    const std::unique_ptr<QLineEdit> plain = plainLike(dateField);
    QStringList wrong;
    for (int typed = 0; typed < dateDigits.size(); ++typed) {
      const QString first = dateDigits.left(typed);
      typeDate(dateField, first);
      pressKeys(keys);
      const int to = caret < 0 ? entryEndAfter(typed) : std::min(caret, entryEndAfter(typed));
      const int from = fromStart ? 0 : to;
      plain->clear();
      plain->home(false);
      QTest::keyClicks(plain.get(), first);
      if (from == to)
        plain->setCursorPosition(to);
      else
        plain->setSelection(from, to - from);
      const QString where = caretAndSelection(dateField);
      if (where != caretAndSelection(plain.get()))
        wrong << QStringLiteral("%1 typed: %2, not %3")
                     .arg(typed)
                     .arg(where, caretAndSelection(plain.get()));
      pressKeys("Backspace");
      QTest::keyClick(plain.get(), Qt::Key_Backspace);
      if (dateField->displayText() != plain->displayText())
        wrong << QStringLiteral("%1 typed, Backspace: \"%2\", not \"%3\"")
                     .arg(typed)
                     .arg(dateField->displayText(), plain->displayText());
      QTest::keyClicks(dateField, dateDigits.mid(digitsBefore(dateField->cursorPosition())));
      if (dateField->text() != "12/03/1950")
        wrong << QStringLiteral("%1 typed, completed: \"%2\"").arg(typed).arg(dateField->text());
    }
    typeDate(dateField, QString()); // lets the focus go
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
  }

  // With the whole date selected, whichever way, a key that moves the
  // caret forward leaves it at the end of the entry, where the rest of the
  // date typed completes it.
  void selectAllThenAKeyInADate_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("keys");
    for (const char *way : {"triple click", "Ctrl+A", "Edition menu", "context menu"})
      for (const char *keys : {"End", "Right", "Ctrl+Right"})
        QTest::addRow("%s, %s", way, keys) << way << keys;
  }
  void selectAllThenAKeyInADate() {
    QFETCH(QString, way);
    QFETCH(QString, keys);
    QStringList wrong;
    for (const char *date : {"DateNaissanceEF", "DateEvalEF"}) {
      QLineEdit *dateField = field(date);
      for (const int typed : {0, 2, 5, 7}) {
        typeDate(dateField, dateDigits.left(typed));
        selectAllBy(dateField, way);
        if (dateField->selectedText() != dateField->displayText()) {
          wrong << QStringLiteral("%1, %2 typed: not all selected").arg(date).arg(typed);
          continue;
        }
        pressKeys(keys);
        const QString where = caretAndSelection(dateField);
        QTest::keyClicks(dateField, dateDigits.mid(typed));
        if (dateField->text() != "12/03/1950")
          wrong << QStringLiteral("%1, %2 typed: %3, then \"%4\"")
                       .arg(date)
                       .arg(typed)
                       .arg(where, dateField->text());
      }
      typeDate(dateField, QString());
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
  }

  // After a '/' typed early in a date, a click at or past the typed digits
  // or a key that moves the caret forward goes on where the slash moved
  // typing on to: the rest of the keys give what a plain masked field gives
  // for all of them typed in a row.
  void goOnAfterATypedSlash_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("before"); // typed up to a '/'
    QTest::addColumn<QString>("after");  // typed after the click or key
    for (const char *date : {"DateNaissanceEF", "DateEvalEF"})
      for (const QString keys : {"1/3/1950", "12/3/1950", "1/03/1950", "1//1950"})
        for (qsizetype slash = keys.indexOf('/'); slash >= 0; slash = keys.indexOf('/', slash + 1))
          QTest::addRow("%s, %s|%s", date, qPrintable(keys.left(slash + 1)),
                        qPrintable(keys.mid(slash + 1)))
              << date << keys.left(slash + 1) << keys.mid(slash + 1);
  }
  void goOnAfterATypedSlash() {
    QFETCH(QString, date);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QLineEdit *dateField = field(date.toUtf8().constData());
    const std::unique_ptr<QLineEdit> plain = plainLike(dateField);
    QTest::keyClicks(plain.get(), before + after);
    const QString expected = plain->displayText();
    QStringList wrong;
    const auto goOn = [&](const QString &gesture) {
      QTest::keyClicks(dateField, after);
      if (dateField->displayText() != expected)
        wrong << QStringLiteral("%1: \"%2\"").arg(gesture, dateField->displayText());
    };
    for (const char *keys : {"End", "Right", "Ctrl+Right", "Home, End"}) {
      typeDate(dateField, before);
      pressKeys(keys);
      goOn(keys);
    }
    typeDate(dateField, before);
    const int typedEnd = endOfTyped(dateField->inputMask(), dateField->displayText());
    for (int x = 0; x < dateField->width(); ++x) {
      const QPoint at(x, dateField->height() / 2);
      if (dateField->cursorPositionAt(at) < typedEnd)
        continue;
      typeDate(dateField, before);
      QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, dateField->mapTo(window, at));
      goOn(QStringLiteral("click at x %1").arg(x));
    }
    typeDate(dateField, QString());
    QVERIFY2(wrong.isEmpty(),
             qPrintable("not \"" + expected + "\" after " + wrong.join(QLatin1Char('\n'))));
  }

  // An undo or a redo, by the keys, the Edition menu or the context menu,
  // of typed digits or of digits erased leaves the caret at the end of the
  // entry, where typing the missing digits completes the date.
  void undoAndRedoInADate_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("erased"); // by Backspace after the typing
    for (const char *way : {"keys", "Edition menu", "context menu"}) {
      for (int typed = 1; typed <= dateDigits.size(); ++typed)
        QTest::addRow("%s, %d typed", way, typed) << way << typed << 0;
      for (int erased = 1; erased <= dateDigits.size(); ++erased)
        QTest::addRow("%s, date typed, %d erased", way, erased)
            << way << int(dateDigits.size()) << erased;
    }
  }
  void undoAndRedoInADate() {
    QFETCH(QString, way);
    QFETCH(int, typed);
    QFETCH(int, erased);
    for (const char *date : {"DateNaissanceEF", "DateEvalEF"}) {
      QLineEdit *dateField = field(date);
      const auto atEntryEnd = [dateField] {
        return QStringLiteral("caret %1, selected \"\"")
            .arg(endOfEntry(dateField->inputMask(), dateField->displayText()));
      };
      typeDate(dateField, dateDigits.left(typed));
      for (int n = 0; n < erased; ++n)
        pressKeys("Backspace");
      const QString done = dateField->displayText();
      undoBy(dateField, way);
      QVERIFY2(dateField->displayText() != done, date);
      QCOMPARE(caretAndSelection(dateField), atEntryEnd());
      redoBy(dateField, way);
      QCOMPARE(dateField->displayText(), done);
      QCOMPARE(caretAndSelection(dateField), atEntryEnd());
      QTest::keyClicks(dateField, dateDigits.mid(typed - erased));
      QCOMPARE(dateField->text(), QString("12/03/1950"));
      typeDate(dateField, QString());
    }
  }

  // The place that a typed '/' moved typing on to is forgotten at the next
  // edit, even one that leaves the text as it was: a click past the digits
  // then goes on right after them.
  void slashPlaceForgottenAtAnEdit_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("shown"); // after the click and a '2' typed
    QTest::newRow("Backspace") << "1/"
                               << "Backspace"
                               << "12/  /    ";
    QTest::newRow("Delete of a blank") << "1/"
                                       << "Delete"
                                       << "12/  /    ";
    QTest::newRow("new grid") << "/"
                              << "new grid"
                              << "2 /  /    ";
    QTest::newRow("typing over the whole date") << "1/3/"
                                                << "Ctrl+A, 5"
                                                << "52/  /    ";
  }
  void slashPlaceForgottenAtAnEdit() {
    QFETCH(QString, typed);
    QFETCH(QString, edit);
    QFETCH(QString, shown);
    QLineEdit *birth = field("DateNaissanceEF");
    typeDate(birth, typed);
    if (edit == "new grid")
      QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                        middleInWindow(window->control("newGrillePB")));
    else
      pressKeys(edit);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, pointWhereCaretGoes(birth, -1));
    QCOMPARE(QApplication::focusWidget(), birth);
    QTest::keyClicks(birth, "2");
    QCOMPARE(birth->displayText(), shown);
    typeDate(birth, QString());
  }

  // A '/' committed by an input method moves typing on as a typed one does.
  void slashCommittedByAnInputMethod() {
    QLineEdit *birth = field("DateNaissanceEF");
    typeDate(birth, "1");
    QInputMethodEvent commit;
    commit.setCommitString("/");
    QApplication::sendEvent(birth, &commit);
    pressKeys("End");
    QTest::keyClicks(birth, "3");
    QCOMPARE(birth->displayText(), QString("1 /3 /    "));
    typeDate(birth, QString());
  }

  // End and Shift+End go to the end of the entry, not past the blanks; a
  // digit clicked among the entered ones is the one typing replaces.
  void caretKeysAndDigitReplaced() {
    QLineEdit *birth = field("DateNaissanceEF");
    typeDate(birth, "1203");
    birth->home(false);
    QTest::keyClick(birth, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(birth->selectedText(), QString("12/03/"));
    QTest::keyClick(birth, Qt::Key_Home);
    QTest::keyClick(birth, Qt::Key_End);
    QTest::keyClicks(birth, "1950");
    QCOMPARE(birth->text(), QString("12/03/1950"));

    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, pointWhereCaretGoes(birth, 1));
    QCOMPARE(birth->cursorPosition(), 1);
    QTest::keyClicks(birth, "5");
    QCOMPARE(birth->text(), QString("15/03/1950"));
  }

  // The age follows the birth date when the age field is entered and when
  // the birth date is left.
  void age_data() {
    QTest::addColumn<QString>("birthDigits");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("enterAge"); // else leave the birth date for another field
    QTest::addColumn<QString>("age");   // the age field held "80" before
    for (const bool enterAge : {true, false}) {
      const QByteArray way = enterAge ? ", entering the age" : ", leaving the birth date";
      const auto row = [&](const char *name, const char *digits, QDate today, const char *age) {
        QTest::newRow(name + way) << digits << today << enterAge << age;
      };
      row("day before the birthday", "13121950", QDate(2026, 12, 12), "75");
      row("on the birthday", "13121950", QDate(2026, 12, 13), "76");
      row("day first whatever the system", "01022000", QDate(2026, 1, 15), "25");
      row("born today", "13122026", QDate(2026, 12, 13), "0");
      row("later this year: no age", "14122026", QDate(2026, 12, 13), "");
      row("later year: no age", "01012030", QDate(2026, 12, 13), "");
      row("too long for the field: no age", "15030938", QDate(2026, 12, 13), "");
      row("year 1: no age", "01010001", QDate(2026, 12, 13), "");
      row("empty keeps what was typed", "", QDate(2026, 12, 13), "80");
      row("impossible date keeps it", "31021950", QDate(2026, 12, 13), "80");
      row("no real date keeps it", "99999999", QDate(2026, 12, 13), "80");
    }
  }
  void age() {
    QFETCH(QString, birthDigits);
    QFETCH(QDate, today);
    QFETCH(bool, enterAge);
    QFETCH(QString, age);
    openWindow(today);
    QLineEdit *ageField = field("AgeEF");
    ageField->setText("80");
    typeDate(field("DateNaissanceEF"), birthDigits);
    if (enterAge)
      ageField->setFocus();
    else
      field("DossierEF")->setFocus();
    QCOMPARE(ageField->text(), age);
  }

  // A birth date changed after the age was worked out gives the new age,
  // without entering the age field again.
  void ageFollowsAChangedBirthDate() {
    openWindow(QDate(2026, 12, 13));
    QLineEdit *birth = field("DateNaissanceEF");
    QLineEdit *ageField = field("AgeEF");
    typeDate(birth, "13121950");
    QTest::keyClick(birth, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ageField);
    QCOMPARE(ageField->text(), QString("76"));
    typeDate(birth, "15031938");
    QTest::mouseClick(field("NomEF"), Qt::LeftButton);
    QCOMPARE(ageField->text(), QString("88"));
    QCOMPARE(birth->text(), QString("15/03/1938"));
  }

  // Entering the age field from any field works the age out again over
  // what was typed there.
  void ageWorkedOutAgainOnEntering() {
    openWindow(QDate(2026, 12, 13));
    QLineEdit *ageField = field("AgeEF");
    typeDate(field("DateNaissanceEF"), "13121950");
    field("DossierEF")->setFocus();
    ageField->setFocus();
    ageField->selectAll();
    QTest::keyClicks(ageField, "99");
    QTest::mouseClick(field("NomEF"), Qt::LeftButton);
    QCOMPARE(ageField->text(), QString("99"));
    QTest::mouseClick(ageField, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), ageField);
    QCOMPARE(ageField->text(), QString("76"));
  }

  // The age field may get the focus just before the incomplete date of
  // birth takes it back: the age stays as it was.
  void ageOnIncompleteBirthDate() {
    QLineEdit *ageField = field("AgeEF");
    QLineEdit *birth = field("DateNaissanceEF");
    ageField->setText("80");
    typeDate(birth, "120319");
    ageField->setFocus();
    QCOMPARE(ageField->text(), QString("80"));
    QTRY_COMPARE(QApplication::focusWidget(), birth);
  }

  // A menu opened while typing takes the focus for a while only: no rule of
  // the field runs, and its text, selection and undo history stay.
  void menuWhileTyping_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("birthDigits"); // typed first in the date of birth
    QTest::addColumn<QString>("typed");
    QTest::newRow("surname") << "NomEF"
                             << ""
                             << "dupont";
    QTest::newRow("first name") << "PrenomEF"
                                << ""
                                << "jean";
    QTest::newRow("evaluator") << "EvaluateurEF"
                               << ""
                               << "marie";
    QTest::newRow("age over a date of birth") << "AgeEF"
                                              << "13121950"
                                              << "80";
  }
  void menuWhileTyping() {
    QLineEdit *edit = typeRow();
    edit->setSelection(1, 2);
    const QString text = edit->text(), selected = edit->selectedText();
    QVERIFY(edit->isUndoAvailable());

    openAndCloseMenu();
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->text(), text);
    QCOMPARE(edit->selectedText(), selected);
    QVERIFY(edit->isUndoAvailable());
  }

  // The menu bar, opened from the keyboard while typing, keeps the keyboard
  // until it is left: no rule of the field runs, and an incomplete date does
  // not take the focus back from the open menu.
  void keyboardMenuWhileTyping_data() {
    menuWhileTyping_data();
    QTest::newRow("incomplete date") << "DateNaissanceEF"
                                     << ""
                                     << "1203";
  }
  void keyboardMenuWhileTyping() {
    QLineEdit *edit = typeRow();
    const QString text = edit->text();

    QTest::keyClick(edit, Qt::Key_F, Qt::AltModifier); // opens the Fichier menu
    QTRY_VERIFY(QApplication::activePopupWidget());
    settle();
    QVERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::focusWidget(), window->menuBar());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape); // closes the menu
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QTest::keyClick(window->menuBar(), Qt::Key_Escape); // leaves the menu bar
    settle();
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->text(), text);
  }

  // Couper then Annuler, chosen in the Edition menu, act on the field.
  void cutThenUndoFromTheMenu() {
    QLineEdit *edit = field("NomEF");
    edit->setFocus();
    QTest::keyClicks(edit, "dupont");
    edit->setSelection(0, 3);
    chooseEditionItem("EditCut");
    QCOMPARE(edit->text(), QString("ont"));
    QCOMPARE(QApplication::clipboard()->text(), QString("dup"));
    chooseEditionItem("EditUndo");
    QCOMPARE(edit->text(), QString("dupont"));
  }

  // Effacer deletes the selection, and nothing without one.
  void clearFromTheMenu_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("left");
    QTest::newRow("selection") << 1 << 3 << "dnt";
    QTest::newRow("cursor only") << 2 << 0 << "dupont";
  }
  void clearFromTheMenu() {
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, left);
    QLineEdit *edit = field("NomEF");
    edit->setFocus();
    QTest::keyClicks(edit, "dupont");
    if (length > 0)
      edit->setSelection(start, length);
    else
      edit->setCursorPosition(start);
    chooseEditionItem("EditClear");
    QCOMPARE(edit->text(), left);
  }

  // Whichever way a text is pasted, each of its tabs and line breaks is one
  // space in the field's text; one Undo takes the field back to what was
  // typed before.
  void pastedBreaksBecomeSpaces_data() {
    QTest::addColumn<QString>("way");
    for (const char *way :
         {"Ctrl+V", "Shift+Insert", "Edition menu", "context menu", "drop", "middle button"})
      QTest::newRow(way) << way;
  }
  void pastedBreaksBecomeSpaces() {
    QFETCH(QString, way);
    const QString address = "12 rue\tdes Lilas\r\n69003 Lyon\n";
    const QClipboard::Mode mode =
        way == "middle button" ? QClipboard::Selection : QClipboard::Clipboard;
    if (!QApplication::clipboard()->supportsSelection() && mode == QClipboard::Selection)
      QSKIP("This platform has no selection to paste.");
    QApplication::clipboard()->setText(address, mode);
    QLineEdit *edit = field("AdresseEF");
    edit->setFocus();
    QTest::keyClicks(edit, "chez M. ");
    const QPoint end(edit->width() - 10, edit->height() / 2); // past the text
    if (way == "Ctrl+V")
      QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    else if (way == "Shift+Insert")
      QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    else if (way == "Edition menu")
      chooseEditionItem("EditPaste");
    else if (way == "context menu")
      chooseContextItem(edit, "Coller");
    else if (way == "drop")
      QVERIFY(dropText(edit, end, address));
    else
      QTest::mouseClick(edit, Qt::MiddleButton, {}, end);
    QCOMPARE(edit->text(), QString("chez M. 12 rue des Lilas 69003 Lyon "));
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), QString("chez M. "));
  }

  // A paste or a drop is an undo step of its own, between the typing before
  // and after it, in a field just emptied too, with or without breaks.
  void undoStepsAroundAPaste_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("emptied");       // what was typed is deleted before the paste
    QTest::addColumn<QStringList>("undone"); // the text after each Undo
    const QStringList afterTyping{"chez M. 12 rue des Lilas", "chez M. "};
    QTest::newRow("paste after typing") << "Ctrl+V"
                                        << "12 rue\ndes Lilas" << false << afterTyping;
    QTest::newRow("paste in a field just emptied")
        << "Ctrl+V"
        << "12 rue\ndes Lilas" << true << QStringList{"12 rue des Lilas", "", "chez M. "};
    QTest::newRow("drop with a break") << "drop"
                                       << "12 rue\ndes Lilas" << false << afterTyping;
    QTest::newRow("drop on one line") << "drop"
                                      << "12 rue des Lilas" << false << afterTyping;
  }
  void undoStepsAroundAPaste() {
    QFETCH(QString, way);
    QFETCH(QString, pasted);
    QFETCH(bool, emptied);
    QFETCH(QStringList, undone);
    QApplication::clipboard()->setText(pasted);
    QLineEdit *edit = field("AdresseEF");
    edit->setFocus();
    QTest::keyClicks(edit, "chez M. ");
    if (emptied) {
      edit->selectAll();
      QTest::keyClick(edit, Qt::Key_Delete);
    }
    if (way == "drop")
      QVERIFY(dropText(edit, QPoint(edit->width() - 10, edit->height() / 2), pasted));
    else
      QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(edit, ", 2e");
    for (const QString &text : undone) {
      QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
      QCOMPARE(edit->text(), text);
    }
  }

  // An input method's commit has its breaks turned into spaces too, and
  // undoes as typing does.
  void inputMethodCommitOnOneLine() {
    QLineEdit *edit = field("AdresseEF");
    edit->setFocus();
    edit->setText("chez M. ");
    QInputMethodEvent commit;
    commit.setCommitString("12 rue\tdes Lilas\r\n69003 Lyon");
    QApplication::sendEvent(edit, &commit);
    QCOMPARE(edit->text(), QString("chez M. 12 rue des Lilas 69003 Lyon"));
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), QString("chez M. "));
  }

  // The age's length limit counts CR LF as the one space it becomes; the
  // date mask takes the digits of a date copied over several lines.
  void pasteIntoAgeAndDate_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("undone");
    QTest::newRow("age") << "AgeEF"
                         << "8"
                         << "\r\n05"
                         << "8 0"
                         << "8";
    QTest::newRow("date of birth") << "DateNaissanceEF"
                                   << "12"
                                   << "\n03\r\n1950\n"
                                   << "12/03/1950"
                                   << "12//";
  }
  void pasteIntoAgeAndDate() {
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    QFETCH(QString, undone);
    QLineEdit *edit = field(name.toUtf8().constData());
    edit->setFocus();
    edit->home(false);
    QTest::keyClicks(edit, typed);
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), kept);
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), undone);
  }

  // Moving the focus from control to control, by Tab or a click, still
  // applies each field's rule.
  void rulesOnTabAndClick_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byTab");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("keepsFocus");
    for (const bool byTab : {true, false}) {
      const QByteArray way = byTab ? ", Tab" : ", click";
      QTest::newRow("surname" + way) << "NomEF"
                                     << "dupont" << byTab << "DUPONT" << false;
      QTest::newRow("first name" + way) << "PrenomEF"
                                        << "jean" << byTab << "Jean" << false;
      QTest::newRow("evaluator" + way) << "EvaluateurEF"
                                       << "marie dubois" << byTab << "Marie Dubois" << false;
      QTest::newRow("incomplete date" + way) << "DateNaissanceEF"
                                             << "1203" << byTab << "12/03/" << true;
    }
  }
  void rulesOnTabAndClick() {
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(bool, byTab);
    QFETCH(QString, kept);
    QFETCH(bool, keepsFocus);
    QLineEdit *edit = field(name.toUtf8().constData());
    edit->setFocus();
    edit->home(false);
    QTest::keyClicks(edit, typed);
    QWidget *other = field(name == "NomEF" ? "PrenomEF" : "NomEF");
    if (byTab)
      QTest::keyClick(edit, Qt::Key_Tab);
    else
      QTest::mouseClick(other, Qt::LeftButton);
    QCOMPARE(edit->text(), kept);
    settle();
    QTRY_VERIFY(keepsFocus ? QApplication::focusWidget() == edit
                           : QApplication::focusWidget() != edit);
  }

  void ageOnTab() {
    typeDate(field("DateNaissanceEF"), "13121950");
    QLineEdit *ageField = field("AgeEF");
    ageField->setText("80");
    QWidget *before = beforeInTabChain(ageField);
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ageField);
    QCOMPARE(ageField->text(), QString("75"));
  }

  void footerVersionText() {
    QCOMPARE(window->form.controls.get<QLabel>("StaticText50")->text(),
             "Vordane v " + App::ShortVersion() + " - email : ");
  }

  void footerLinks_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("opened");
    QTest::newRow("version label: feedback, no blank after v")
        << "StaticText50"
        << "link: mailto:" VORDANE_FEEDBACK_MAIL "?subject=Vordane v" + App::ShortVersion();
    QTest::newRow("contact label: contact, one blank after v")
        << "StaticText49"
        << "link: mailto:" VORDANE_CONTACT_MAIL "?subject=Vordane v " + App::ShortVersion();
    QTest::newRow("web label: about window") << "StaticText48"
                                             << "modal: About_W";
    QTest::newRow("small logo: about window") << "Canvas1"
                                              << "modal: About_W";
  }
  void footerLinks() {
    QFETCH(QString, control);
    QFETCH(QString, opened);
    QWidget *target = window->control(control);
    QTest::mousePress(target, Qt::LeftButton, {}, QPoint(3, 3));
    const QStringList onPress = seams->log;
    QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(onPress, QStringList{opened});
    QCOMPARE(seams->log, onPress); // the release opens nothing more
  }

  void helpLinkShowsOneHelpWindow() {
    QWidget *link = window->control("StaticText21");
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(3, 3));
    QPointer<Help_W> help = Help_W::live();
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(3, 3));
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(3, 3));
    Help_W *again = Help_W::live();
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(again, help.data());
    help->hide();
    delete help.data();
  }

  void proMessageBeforeProPage() {
    window->form.controls.get<QPushButton>("PushButton1")->click();
    const QString message =
        QStringLiteral("message: Vordane Pro est une version évoluée de Vordane qui vous permet "
                       "d'archiver les grilles GIR, faire des statistiques, ...\n\n"
                       "Un version démo gratuite est disponible sur le site ") +
        VORDANE_MAKER_HOST ".";
    QCOMPARE(seams->log, (QStringList{message, "link: " + proPage()}));
    QVERIFY(proPage().endsWith("/aggir/index.html#vordanepro"));
  }

  void smallLogoDrawnAtNaturalSize() {
    const QImage logo = yuvologo25();
    QVERIFY(!logo.isNull());
    const QImage shown = window->control("Canvas1")->grab().toImage();
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
             logo.convertToFormat(QImage::Format_RGB32));
  }
};

VORDANE_TEST_MAIN(TstWindow1Identity)
#include "tst_window1_identity.moc"
