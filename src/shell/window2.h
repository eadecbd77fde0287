#pragma once

#include "toolkit/form.h"
#include "toolkit/singleinstance.h"

#include <QWidget>

// The farewell window, shown once the evaluation window has closed; closing
// it or pressing its button quits the application.
class Window2 : public QWidget, public SingleInstance<Window2> {
  Q_OBJECT

public:
  Window2();

  Form form;

  bool StaticText1_MouseDown(QWidget *sender, int x, int y); // the Halvetra page
  bool StaticText2_MouseDown(QWidget *sender, int x, int y); // the Pro page
  void PushButton1_Action(QWidget *sender);
  void Event_Close();

protected:
  void closeEvent(QCloseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
};
