#pragma once

#include <QLabel>
#include <QWidget>

#include <functional>

class QPainter;

// The few control kinds Qt lacks, and a label that reports its clicks.

// The text with each tab and each line break (LF, CR, or CR LF as one break)
// turned into one space.
QString singleLine(const QString &text);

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
