#pragma once

#include "toolkit/form.h"
#include "toolkit/singleinstance.h"

#include <QWidget>

class QCheckBox;

// The preferences window: shows the one preference as a check box and saves
// it. Not modal; at most one is open.
class Pref_W : public QWidget, public SingleInstance<Pref_W> {
  Q_OBJECT

public:
  Pref_W();

  Form form;
  QCheckBox *majautoCB() const;

  void majautoCB_Open(QWidget *sender);
  void FermerBTN_Action(QWidget *sender);
  void EnregistrerBTN_Action(QWidget *sender);

protected:
  void closeEvent(QCloseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
};
