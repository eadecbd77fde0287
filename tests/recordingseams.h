#pragma once

#include "toolkit/seams.h"

#include <QDialog>
#include <QStringList>

// Replaces the dialogs, the links and the clock while it lives. Messages,
// modal windows and opened links are written, in the order they come, to
// `log` as "message: <text>", "modal: <class name>" and "link: <url>". A modal
// window is closed at once, as if the user had closed it, unless
// `modalStaysOpen`: it is then shown application-modal, blocking the other
// windows until the test closes it, and showModal() returns at once.
class RecordingSeams : public Dialogs, public Links, public Clock {
public:
  QStringList log;
  QDateTime today = QDateTime(QDate(2026, 2, 1), QTime(9, 30));
  bool modalStaysOpen = false;

  RecordingSeams() {
    setDialogs(this);
    setLinks(this);
    setAppClock(this);
  }
  ~RecordingSeams() override {
    setDialogs(nullptr);
    setLinks(nullptr);
    setAppClock(nullptr);
  }

  void messageBox(const QString &text) override { log << QStringLiteral("message: ") + text; }
  Button messageDialog(const MessageDialogRequest &request) override {
    log << QStringLiteral("message: ") + request.message;
    return Button::Action;
  }
  void showModal(QDialog *window) override {
    log << QStringLiteral("modal: ") + QString::fromLatin1(window->metaObject()->className());
    if (modalStaysOpen) {
      window->setWindowModality(Qt::ApplicationModal);
      window->show();
    } else {
      window->close();
    }
  }
  bool pageSetupDialog(QPrinter &) override { return false; }
  bool printDialog(QPrinter &) override { return false; }
  void ShowURL(const QString &url) override { log << QStringLiteral("link: ") + url; }
  QDateTime now() const override { return today; }
};
