#pragma once

#include <QComboBox>
#include <QLabel>
#include <QWidget>

#include <functional>

class QPainter;

// The few control kinds Qt lacks: a label that reports its clicks, a popup
// that only the user's choice changes, shapes and a drawing surface. The
// single-line text field is in textfield.h.

// A popup menu whose row changes only when the user chooses one, in its
// list or with the keys: the wheel over the closed popup changes nothing
// and takes no focus.
class PopupMenu : public QComboBox {
  Q_OBJECT

public:
  explicit PopupMenu(QWidget *parent = nullptr);

protected:
  void wheelEvent(QWheelEvent *event) override;
};

// A label that accepts the mouse press, so that it also receives the
// release; its MouseDown, MouseUp and MouseEnter events reach its handlers.
class EventLabel : public QLabel {
  Q_OBJECT

public:
  using QLabel::QLabel;

protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
};

// A rectangle filled with one colour inside a border of another.
class RectangleControl : public QWidget {
  Q_OBJECT

public:
  explicit RectangleControl(QWidget *parent = nullptr);
  QColor fillColor() const { return m_fill; }
  void setFillColor(const QColor &color);
  QColor borderColor() const { return m_border; }
  void setBorderColor(const QColor &color);
  void setBorderWidth(int width);

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QColor m_fill = Qt::white;
  QColor m_border = Qt::black;
  int m_borderWidth = 1;
};

// A straight line between two pixels of its rectangle, which leaves room
// for the pen around them.
class LineControl : public QWidget {
  Q_OBJECT

public:
  // The line runs from pixel (x1, y1) to pixel (x2, y2), in the control's
  // coordinates.
  LineControl(QLine line, QWidget *parent = nullptr);
  QLine line() const { return m_line; }
  void setColor(const QColor &color);
  void setLineWidth(int width);

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QLine m_line;
  QColor m_color = Qt::black;
  int m_width = 1;
};

// A drawing surface whose content comes from its Paint handler.
class Canvas : public QWidget {
  Q_OBJECT

public:
  using QWidget::QWidget;
  std::function<void(QPainter &)> paint;

protected:
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
};
