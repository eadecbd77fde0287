#include "window1.h"

bool Window1::GroupBox1_MouseDown(QWidget *, int, int) { return false; }
void Window1::NomEF_LostFocus(QWidget *) {}
void Window1::PrenomEF_LostFocus(QWidget *) {}
void Window1::EvaluateurEF_LostFocus(QWidget *) {}
void Window1::DateEvalEF_Open(QWidget *) {}
void Window1::DateEvalEF_LostFocus(QWidget *) {}
void Window1::DateNaissanceEF_LostFocus(QWidget *) {}
void Window1::AgeEF_GotFocus(QWidget *) {}
bool Window1::StaticText21_MouseDown(QWidget *, int, int) { return false; }
bool Window1::StaticText50_MouseDown(QWidget *, int, int) { return false; }
void Window1::StaticText50_Open(QWidget *) {}
bool Window1::StaticText49_MouseDown(QWidget *, int, int) { return false; }
bool Window1::StaticText48_MouseDown(QWidget *, int, int) { return false; }
bool Window1::Canvas1_MouseDown(QWidget *, int, int) { return false; }
void Window1::Canvas1_Paint(QWidget *, QPainter &) {}
void Window1::PushButton1_Action(QWidget *) {}
