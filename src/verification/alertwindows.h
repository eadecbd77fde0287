#pragma once

#include "toolkit/singleinstance.h"
#include "verification/alertwindow.h"

#include <QCloseEvent>

// The four coherence alert windows, one per check. Each is created with its
// design state by instance(), shown modally, and destroyed when it closes.

// An alert window of which at most one lives: closing it lets the next
// instance() create a new one in its design state.
template <class W> class SingleAlert : public AlertWindow, public SingleInstance<W> {
protected:
  explicit SingleAlert(int height) : AlertWindow(height) {}
  void closeEvent(QCloseEvent *event) override {
    AlertWindow::closeEvent(event);
    if (event->isAccepted())
      SingleInstance<W>::release(static_cast<W *>(this));
  }
};

// Check 1: indoor mobility coded A despite impaired higher functions.
class Alerte1_W : public SingleAlert<Alerte1_W> {
  Q_OBJECT

public:
  Alerte1_W();
  QLabel *StaticText2() const;
  void StaticText2_Open(QWidget *sender);

private:
  void CreateControls();
  void _CreateControls0();
};

// Check 2: the eight discriminant variables and up to two message lines.
class Alerte2_W : public SingleAlert<Alerte2_W> {
  Q_OBJECT

public:
  Alerte2_W();

private:
  void CreateControls();
  void _CreateControls0();
};

// Check 3: the eight discriminant variables, an arrow to the outdoor
// activities below them, and a fixed message.
class Alerte3_W : public SingleAlert<Alerte3_W> {
  Q_OBJECT

public:
  Alerte3_W();

private:
  void CreateControls();
  void _CreateControls0();
  void _CreateControls1();
};

// Check 4: the eight discriminant variables and a fixed message.
class Alerte4_W : public SingleAlert<Alerte4_W> {
  Q_OBJECT

public:
  Alerte4_W();

private:
  void CreateControls();
  void _CreateControls0();
};
