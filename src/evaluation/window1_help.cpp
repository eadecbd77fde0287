#include "window1.h"

void Window1::Event_Open() {}
void Window1::VariableST_MouseUp(QWidget *, int, int) {}
void Window1::VariableST_MouseEnter(QWidget *) {}
void Window1::PatADomMD_MouseEnter(QWidget *) {}
