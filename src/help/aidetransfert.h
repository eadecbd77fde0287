#pragma once

#include "edgelocks.h"
#include "toolkit/form.h"
#include "toolkit/singleinstance.h"

#include <QWidget>

// A small floating window recalling the four adverb questions of Transferts.
class AideTransfert : public QWidget, public SingleInstance<AideTransfert> {
  Q_OBJECT

public:
  AideTransfert();

  Form form;

  void PushButton1_Action(QWidget *sender);

protected:
  void closeEvent(QCloseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

private:
  EdgeLocks m_locks;
};
