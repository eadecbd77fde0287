/*
 * Checks that the message dialog reached through dialogs() returns the expected Dialogs::Button
 * for each way a user can answer it or leave it. Before each call, whenShown starts a
 * zero-interval timer that keeps polling from inside the dialog's modal loop. Once a visible
 * QMessageBox is the active modal widget, it acts on it a single time, and the row's action ends
 * the modal call.
 */
#include "nobutton.h"
#include "testmain.h"

#include "toolkit/seams.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

// Runs `act` on the message box once it is shown modally.
void whenShown(std::function<void(QMessageBox *)> act) {
  auto *poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
      // A box can already be the active modal widget before it is shown, so the next tick tries
      // again.
      if (!box->isVisible())
        return;
      // Stopping before act keeps the timer from firing again on a later box, and deleteLater
      // defers freeing it until the running lambda has returned.
      poll->deleteLater();
      poll->stop();
      act(box);
    }
  });
  poll->start(0);
}

void pressButton(QMessageBox *box, const QString &text) {
  // Clicks every button whose text matches; with no match, nothing is clicked.
  for (QAbstractButton *button : box->buttons())
    if (button->text() == text)
      button->click();
}

} // namespace

class TestSeams : public QObject {
  Q_OBJECT

private slots:
  void init() { QVERIFY2(noMouseButtonHeld(), heldMouseButtonsMessage().constData()); }
  void cleanup() { QVERIFY2(noMouseButtonHeld(), heldMouseButtonsMessage().constData()); }

  // What the message dialog reports for each way of answering or leaving it.
  void messageDialogResult_data() {
    QTest::addColumn<bool>("withCancel");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("result");
    using B = Dialogs::Button;
    QTest::newRow("Oui") << false << "Oui" << int(B::Action);
    QTest::newRow("Non") << false << "Non" << int(B::Alternate);
    QTest::newRow("Escape dismisses") << false << "Escape" << int(B::Dismissed);
    QTest::newRow("close box dismisses") << false << "close" << int(B::Dismissed);
    QTest::newRow("Return takes the default") << false << "Return" << int(B::Action);
    QTest::newRow("Annuler") << true << "Annuler" << int(B::Cancel);
    // With a cancel button set, Escape gives Cancel rather than the Dismissed that the row without
    // one expects.
    QTest::newRow("Escape presses Annuler") << true << "Escape" << int(B::Cancel);
  }
  void messageDialogResult() {
    QFETCH(bool, withCancel);
    QFETCH(QString, action);
    QFETCH(int, result);
    MessageDialogRequest request;
    request.message = "Question";
    request.actionButton = "Oui";
    request.alternateButton = "Non";
    if (withCancel)
      request.cancelButton = "Annuler";
    whenShown([action](QMessageBox *box) {
      if (action == "Escape")
        QTest::keyClick(box, Qt::Key_Escape);
      else if (action == "Return")
        QTest::keyClick(box, Qt::Key_Return);
      else if (action == "close")
        box->close();
      else
        pressButton(box, action);
    });
    // whenShown is armed first because this call does not return until the dialog is answered.
    QCOMPARE(int(dialogs().messageDialog(request)), result);
  }
};

VORDANE_TEST_MAIN(TestSeams)
#include "tst_seams.moc"
