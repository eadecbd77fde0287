#pragma once

#include "helpwindow.h"
#include "toolkit/form.h"
#include "toolkit/singleinstance.h"

class QPlainTextEdit;

// The floating help: one text area that the evaluation window places, titles
// and fills when the mouse enters a variable name or the place-of-life popup.
class HelpFlottant_W : public HelpWindow, public SingleInstance<HelpFlottant_W> {
  Q_OBJECT

public:
  HelpFlottant_W();

  Form form;
  QPlainTextEdit *aideEF() const;

  // The position of the window's content on the screen.
  void setTop(int top);
  void setLeft(int left);

protected:
  void closeEvent(QCloseEvent *event) override;
};
