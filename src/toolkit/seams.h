#pragma once

#include <QDateTime>
#include <QString>

class QDialog;
class QPrinter;
class QWidget;

// The few places where the application waits for the user or reaches outside
// itself. Each has a Qt implementation used by default; tests install fakes
// that answer at once and record what was asked.

struct MessageDialogRequest {
  enum class Icon { Note, Caution, Stop };
  Icon icon = Icon::Caution;
  QString message;
  QString explanation;
  QString actionButton = QStringLiteral("OK"); // the default button
  QString alternateButton;                     // empty: not shown
  QString cancelButton;                        // empty: not shown
};

class Dialogs {
public:
  // Which button of a message dialog was pressed; Dismissed when the dialog
  // was closed without any (Escape or the close box, with no cancel button).
  enum class Button { Action, Alternate, Cancel, Dismissed };

  virtual ~Dialogs() = default;
  // Modal message box with one "OK" button.
  virtual void messageBox(const QString &text) = 0;
  virtual Button messageDialog(const MessageDialogRequest &request) = 0;
  // Shows a window modally and returns when it has been closed.
  virtual void showModal(QDialog *window) = 0;
  // Page-setup and print dialogs of the printer; true when confirmed.
  virtual bool pageSetupDialog(QPrinter &printer) = 0;
  virtual bool printDialog(QPrinter &printer) = 0;
};

class Links {
public:
  virtual ~Links() = default;
  // Opens a web page or a mail link with the system's default application.
  virtual void ShowURL(const QString &url) = 0;
};

class Clock {
public:
  virtual ~Clock() = default;
  virtual QDateTime now() const = 0;
};

Dialogs &dialogs();
Links &links();
Clock &appClock(); // not clock(): that name is the C library's

// Installs a replacement (not owned); nullptr restores the Qt implementation.
void setDialogs(Dialogs *replacement);
void setLinks(Links *replacement);
void setAppClock(Clock *replacement);
