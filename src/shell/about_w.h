#pragma once

#include "toolkit/form.h"
#include "toolkit/singleinstance.h"

#include <QDialog>

class QPainter;

// The about window: the maker's logo, a presentation of the maker with its
// contact details, and the application's version. Shown modally through
// dialogs().showModal(About_W::instance()).
class About_W : public QDialog, public SingleInstance<About_W> {
  Q_OBJECT

public:
  About_W();

  Form form;

  void Canvas1_Paint(QWidget *sender, QPainter &g);
  bool Canvas1_MouseDown(QWidget *sender, int x, int y);
  void StaticText2_Open(QWidget *sender);
  bool StaticText2_MouseDown(QWidget *sender, int x, int y);
  void PushButton1_Action(QWidget *sender);

public slots:
  // Escape closes the window as its close box does, so that it is destroyed.
  void reject() override;

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  void Layout();
  void CreateControls();
  void _CreateControls0();
};
