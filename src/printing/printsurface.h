#pragma once

#include <QColor>
#include <QImage>
#include <QString>

class QPainter;
class QPrinter;

// A fractional value made a whole number, truncated toward zero. Every
// fractional position or size of the printed page goes through here.
int toWhole(double value);

// The text attributes in force on a print surface.
struct TextStyle {
  QColor color = Qt::black;
  bool bold = false;
  QString font; // family name; empty: the application's font
  int size = 0; // in points; 0: the application's default size
};

// One printed page, in points from the top-left corner of the printable area,
// y downwards. The style stays in force until it is changed; the drawing
// colour serves texts, outlines and fills alike.
class PrintSurface {
public:
  virtual ~PrintSurface() = default;

  // The printable area, in whole points.
  virtual int width() const = 0;
  virtual int height() const = 0;

  void setColor(const QColor &color) { m_style.color = color; }
  void setBold(bool bold) { m_style.bold = bold; }
  void setFont(const QString &family) { m_style.font = family; }
  void setTextSize(int size) { m_style.size = size; }
  int textSize() const { return m_style.size; }
  const TextStyle &style() const { return m_style; }

  // One line of text from its left edge, `y` being its baseline.
  virtual void drawText(int x, int y, const QString &text) = 0;
  virtual void drawRect(int x, int y, int width, int height) = 0;
  virtual void fillRect(int x, int y, int width, int height) = 0;
  // `arcWidth` and `arcHeight` are the sizes of the corner ellipses.
  virtual void drawRoundRect(int x, int y, int width, int height, int arcWidth, int arcHeight) = 0;
  // The picture at its own size, one pixel to one point.
  virtual void drawPicture(int x, int y, const QImage &picture) = 0;

private:
  TextStyle m_style;
};

// Draws through a QPainter whose unit is one point of the page.
class PainterSurface : public PrintSurface {
public:
  PainterSurface(QPainter &painter, int width, int height);

  // Starts `painter` on `printer`, scaled so that one unit is one point from
  // the top left of the printable area. False when the printer cannot be
  // drawn on.
  static bool begin(QPainter &painter, QPrinter &printer);
  // The printable area of `printer` in whole points.
  static QSize pageSize(const QPrinter &printer);

  int width() const override { return m_width; }
  int height() const override { return m_height; }
  void drawText(int x, int y, const QString &text) override;
  void drawRect(int x, int y, int width, int height) override;
  void fillRect(int x, int y, int width, int height) override;
  void drawRoundRect(int x, int y, int width, int height, int arcWidth, int arcHeight) override;
  void drawPicture(int x, int y, const QImage &picture) override;

private:
  void useOutlinePen();

  QPainter &m_painter;
  int m_width;
  int m_height;
};
