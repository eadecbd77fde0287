#pragma once

#include "toolkit/singleinstance.h"
#include "verification/alertwindow.h"

// The four coherence alert windows, one per check. Each is created with its
// design state by instance(), shown modally, and destroyed when it closes.

// Check 1: indoor mobility coded A despite impaired higher functions.
class Alerte1_W : public AlertWindow, public SingleInstance<Alerte1_W> {
  Q_OBJECT

public:
  Alerte1_W();
  QLabel *StaticText2() const;
  void StaticText2_Open(QWidget *sender);

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  void CreateControls();
  void _CreateControls0();
};

// Check 2: the eight discriminant variables and up to two message lines.
class Alerte2_W : public AlertWindow, public SingleInstance<Alerte2_W> {
  Q_OBJECT

public:
  Alerte2_W();

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  void CreateControls();
  void _CreateControls0();
};

// Check 3: the eight discriminant variables, an arrow to the outdoor
// activities below them, and a fixed message.
class Alerte3_W : public AlertWindow, public SingleInstance<Alerte3_W> {
  Q_OBJECT

public:
  Alerte3_W();

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  void CreateControls();
  void _CreateControls0();
  void _CreateControls1();
};

// Check 4: the eight discriminant variables and a fixed message.
class Alerte4_W : public AlertWindow, public SingleInstance<Alerte4_W> {
  Q_OBJECT

public:
  Alerte4_W();

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  void CreateControls();
  void _CreateControls0();
};
