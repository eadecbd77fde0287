#include "window1.h"

void Window1::verifnivo1(int) {}
void Window1::verifnivo2(int) {}
void Window1::CalculGIR() {}
void Window1::AddLettreGIR56() {}
void Window1::Check3Adv(int) {}
void Window1::nefaitpascb_Action(QWidget *) {}
void Window1::spontanementcb_Action(QWidget *) {}
void Window1::totalementcb_Action(QWidget *) {}
void Window1::correctementcb_Action(QWidget *) {}
void Window1::habituellementcb_Action(QWidget *) {}
void Window1::aucunpbcb_Action(QWidget *) {}
void Window1::GIRST_Open(QWidget *) {}
void Window1::nivo1ST_Open(QWidget *) {}
void Window1::nivo2ST_Open(QWidget *) {}
void Window1::PatADomMD_Change(QWidget *) {}
void Window1::newGrillePB_Action(QWidget *) {}
