/*
 * Supplies the Qt implementations of the message, modal, page-setup and print dialogs, of opening
 * links and of the clock, each held as a static object. The accessor functions return whichever
 * implementation is installed, which starts as the Qt one. The setters swap it, and nullptr puts
 * the Qt one back. MessageDialog lets Escape or the close box end a dialog that has no cancel
 * button.
 */
#include "seams.h"

#include <QDesktopServices>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>
#include <QUrl>

namespace {

// A message box that, with no cancel button, lets Escape and the close box
// dismiss it without pressing any button. (QMessageBox would otherwise take a
// lone "No" button for the escape button, or refuse to close.)
class MessageDialog : public QMessageBox {
protected:
  void keyPressEvent(QKeyEvent *event) override {
    // With no escape button, Escape rejects the box outright, so no button counts as clicked.
    if (!escapeButton() && event->matches(QKeySequence::Cancel)) {
      reject();
      return;
    }
    QMessageBox::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent *event) override {
    if (!escapeButton()) {
      // Skips QMessageBox's own close handling, which needs an escape button, and closes as a
      // plain dialog.
      QDialog::closeEvent(event);
      return;
    }
    QMessageBox::closeEvent(event);
  }
};

class QtDialogs : public Dialogs {
public:
  void messageBox(const QString &text) override {
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok);
    box.exec();
  }

  Button messageDialog(const MessageDialogRequest &request) override {
    MessageDialog box;
    switch (request.icon) {
    case MessageDialogRequest::Icon::Note:
      box.setIcon(QMessageBox::Information);
      break;
    case MessageDialogRequest::Icon::Caution:
      box.setIcon(QMessageBox::Warning);
      break;
    case MessageDialogRequest::Icon::Stop:
      box.setIcon(QMessageBox::Critical);
      break;
    }
    box.setText(request.message);
    box.setInformativeText(request.explanation);
    QPushButton *action = box.addButton(request.actionButton, QMessageBox::AcceptRole);
    QPushButton *alternate = request.alternateButton.isEmpty()
                                 ? nullptr
                                 : box.addButton(request.alternateButton, QMessageBox::NoRole);
    QPushButton *cancel = request.cancelButton.isEmpty()
                              ? nullptr
                              : box.addButton(request.cancelButton, QMessageBox::RejectRole);
    // The action button is the default, so Return presses it.
    box.setDefaultButton(action);
    if (cancel)
      box.setEscapeButton(cancel);
    box.exec();
    // A close without any of these buttons, such as Escape with no cancel button, falls through to
    // Dismissed.
    if (box.clickedButton() == action)
      return Button::Action;
    if (alternate && box.clickedButton() == alternate)
      return Button::Alternate;
    if (cancel && box.clickedButton() == cancel)
      return Button::Cancel;
    return Button::Dismissed;
  }

  void showModal(QDialog *window) override { window->exec(); }

  bool pageSetupDialog(QPrinter &printer) override {
    QPageSetupDialog dialog(&printer);
    return dialog.exec() == QDialog::Accepted;
  }

  bool printDialog(QPrinter &printer) override {
    QPrintDialog dialog(&printer);
    return dialog.exec() == QDialog::Accepted;
  }
};

class QtLinks : public Links {
public:
  void ShowURL(const QString &url) override { QDesktopServices::openUrl(QUrl(url)); }
};

class SystemClock : public Clock {
public:
  QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// These objects live for the whole program, so the pointers below always have a fallback to return
// to.
QtDialogs g_dialogs;
QtLinks g_links;
SystemClock g_clock;
Dialogs *g_dialogsInUse = &g_dialogs;
Links *g_linksInUse = &g_links;
Clock *g_clockInUse = &g_clock;

} // namespace

Dialogs &dialogs() {
  return *g_dialogsInUse;
}
Links &links() {
  return *g_linksInUse;
}
Clock &appClock() {
  return *g_clockInUse;
}

void setDialogs(Dialogs *replacement) {
  // The replacement is not owned and must outlive every call to dialogs() made while it is
  // installed.
  g_dialogsInUse = replacement ? replacement : &g_dialogs;
}
void setLinks(Links *replacement) {
  g_linksInUse = replacement ? replacement : &g_links;
}
void setAppClock(Clock *replacement) {
  g_clockInUse = replacement ? replacement : &g_clock;
}
