/*
 * Small controls on Qt widgets: each one overrides a few event handlers or paints itself from
 * fields that its setters change, and every setter calls update() so that the next paint shows the
 * new value.
 */
#include "widgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

PopupMenu::PopupMenu(QWidget *parent) : QComboBox(parent) {
  setFocusPolicy(Qt::StrongFocus);
}

void PopupMenu::wheelEvent(QWheelEvent *event) {
  // Once ignored, the wheel event goes on to the parent, and the current row stays as it is.
  event->ignore();
}

void EventLabel::mousePressEvent(QMouseEvent *event) {
  event->accept();
}

void EventLabel::mouseReleaseEvent(QMouseEvent *event) {
  event->accept();
}

RectangleControl::RectangleControl(QWidget *parent) : QWidget(parent) {}

void RectangleControl::setFillColor(const QColor &color) {
  m_fill = color;
  update();
}

void RectangleControl::setBorderColor(const QColor &color) {
  m_border = color;
  update();
}

void RectangleControl::setBorderWidth(int width) {
  m_borderWidth = width;
  update();
}

void RectangleControl::paintEvent(QPaintEvent *) {
  QPainter g(this);
  g.fillRect(rect(), m_fill);
  // A width of zero or less paints the fill alone.
  if (m_borderWidth <= 0)
    return;
  g.setPen(QPen(m_border, m_borderWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  g.setBrush(Qt::NoBrush);
  // The pen is centred on the outline, so the outline moves in by about half the width: width 3
  // gives inset 1 and pulls the right and bottom edges in by 2.
  const int inset = m_borderWidth / 2;
  g.drawRect(rect().adjusted(inset, inset, -inset - 1 + (m_borderWidth % 2 == 0 ? 1 : 0),
                             -inset - 1 + (m_borderWidth % 2 == 0 ? 1 : 0)));
}

LineControl::LineControl(QLine line, QWidget *parent) : QWidget(parent), m_line(line) {
  // Presses and moves pass to whatever lies under the line.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineControl::setColor(const QColor &color) {
  m_color = color;
  update();
}

void LineControl::setLineWidth(int width) {
  m_width = width;
  update();
}

void LineControl::paintEvent(QPaintEvent *) {
  QPainter g(this);
  g.setRenderHint(QPainter::Antialiasing);
  // Round ends keep every painted point within half the pen width of the
  // line; through the middle of the end pixels, a stroke of odd width covers
  // whole pixels.
  g.setPen(QPen(m_color, m_width, Qt::SolidLine, Qt::RoundCap));
  g.drawLine(QLineF(m_line).translated(0.5, 0.5));
}

void Canvas::paintEvent(QPaintEvent *) {
  QPainter g(this);
  // An unset handler leaves the surface unpainted instead of throwing.
  if (paint)
    paint(g);
}

void Canvas::mousePressEvent(QMouseEvent *event) {
  event->accept();
}
