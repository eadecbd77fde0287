#include "seams.h"

#include <QDesktopServices>
#include <QDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>
#include <QUrl>

#include <cstdio>

namespace {

// When VORDANE_TEST_DIALOGS_AUTO is set (the process tests set it), messages go to the standard
// error and are answered with their default button instead of waiting.
bool unattended() {
  return qEnvironmentVariableIsSet("VORDANE_TEST_DIALOGS_AUTO");
}

class QtDialogs : public Dialogs {
public:
  void messageBox(const QString &text) override {
    if (unattended()) {
      std::fprintf(stderr, "%s\n", text.toUtf8().constData());
      return;
    }
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok);
    box.exec();
  }

  Button messageDialog(const MessageDialogRequest &request) override {
    if (unattended()) {
      std::fprintf(stderr, "%s\n%s\n", request.message.toUtf8().constData(),
                   request.explanation.toUtf8().constData());
      return Button::Action;
    }
    QMessageBox box;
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
    box.setDefaultButton(action);
    if (cancel)
      box.setEscapeButton(cancel);
    box.exec();
    if (alternate && box.clickedButton() == alternate)
      return Button::Alternate;
    if (cancel && box.clickedButton() == cancel)
      return Button::Cancel;
    if (box.clickedButton() != action && alternate && !cancel)
      return Button::Alternate; // closed without a choice
    return Button::Action;
  }

  void showModal(QDialog *window) override {
    if (unattended()) {
      window->close();
      return;
    }
    window->exec();
  }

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
  void ShowURL(const QString &url) override {
    if (unattended()) {
      std::fprintf(stderr, "%s\n", url.toUtf8().constData());
      return;
    }
    QDesktopServices::openUrl(QUrl(url));
  }
};

class SystemClock : public Clock {
public:
  QDateTime now() const override { return QDateTime::currentDateTime(); }
};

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
  g_dialogsInUse = replacement ? replacement : &g_dialogs;
}
void setLinks(Links *replacement) {
  g_linksInUse = replacement ? replacement : &g_links;
}
void setAppClock(Clock *replacement) {
  g_clockInUse = replacement ? replacement : &g_clock;
}
