#pragma once

#include "edgelocks.h"
#include "toolkit/form.h"
#include "toolkit/singleinstance.h"

#include <QWidget>

// The help window: the user guide in a read-only text area.
class Help_W : public QWidget, public SingleInstance<Help_W> {
  Q_OBJECT

public:
  Help_W();

  Form form;

  void PushButton1_Action(QWidget *sender);
  void Event_Open();

protected:
  void closeEvent(QCloseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

private:
  EdgeLocks m_locks;
};
