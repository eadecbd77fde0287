#include "window1.h"

void Window1::VerifCodagePB_Action(QWidget *) {}
