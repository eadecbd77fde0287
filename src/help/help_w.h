#pragma once

#include "helpwindow.h"
#include "toolkit/form.h"
#include "toolkit/singleinstance.h"

// The help window: the user guide in a read-only text area.
class Help_W : public HelpWindow, public SingleInstance<Help_W> {
  Q_OBJECT

public:
  Help_W();

  Form form;

  void PushButton1_Action(QWidget *sender);
  void Event_Open();

protected:
  void closeEvent(QCloseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
};
