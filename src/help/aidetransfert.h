#pragma once

#include "helpwindow.h"
#include "toolkit/form.h"
#include "toolkit/singleinstance.h"

// A small floating window recalling the four adverb questions of Transferts.
class AideTransfert : public HelpWindow, public SingleInstance<AideTransfert> {
  Q_OBJECT

public:
  AideTransfert();

  Form form;

  void PushButton1_Action(QWidget *sender);

protected:
  void closeEvent(QCloseEvent *event) override;
};
