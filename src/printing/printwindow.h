#pragma once

#include "printpage.h"
#include "toolkit/form.h"
#include "toolkit/singleinstance.h"

#include <QMainWindow>

class QPainter;

// The print template: a window laid out like the printed page. The print
// command takes from it the size the page must have and the place and text
// style of everything it prints. Created by the first print that gets a page,
// then kept hidden until the application quits.
class PrintWindow : public QMainWindow, public SingleInstance<PrintWindow> {
  Q_OBJECT

public:
  PrintWindow();

  Form form;
  QWidget *control(const QString &name, int index = -1) const {
    return form.controls.get(name, index);
  }

  // The size of the window's content.
  QSize contentSize() const;
  // Places, sizes and styles of the controls, as the page uses them.
  PrintTemplate pageTemplate() const;

  void stext_Open(QWidget *sender);
  void GIRST_Open(QWidget *sender);
  void nivo1ST_Open(QWidget *sender);
  void nivo2ST_Open(QWidget *sender);
  void logo_Paint(QWidget *sender, QPainter &g);
  void Event_Open();

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  void Layout();
  void CreateControls();
  void _CreateControls0();
  void _CreateControls1();
  void _CreateControls2();
  void _CreateControls3();
  TemplateControl templateControl(const QString &name, int index) const;

  QWidget *m_content = nullptr;
};
