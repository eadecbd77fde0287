#include "window1.h"

void Window1::PrintPB_Action(QWidget *) {}
