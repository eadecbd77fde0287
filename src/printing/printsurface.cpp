#include "printsurface.h"

#include <QApplication>
#include <QPainter>
#include <QPrinter>

#include <cmath>

int toWhole(double value) {
  return static_cast<int>(std::trunc(value));
}

namespace {

// The application's default text size, in points. The painter's unit is one
// point, so sizes are set as pixel sizes: a point size would be scaled twice.
int defaultTextSize() {
  const QFont font = QApplication::font();
  if (font.pointSizeF() > 0)
    return std::max(1, qRound(font.pointSizeF()));
  return std::max(1, font.pixelSize());
}

QFont fontFor(const TextStyle &style) {
  QFont font = QApplication::font();
  if (!style.font.isEmpty())
    font.setFamily(style.font);
  font.setBold(style.bold);
  font.setItalic(false);
  font.setUnderline(false);
  font.setPixelSize(style.size > 0 ? style.size : defaultTextSize());
  return font;
}

} // namespace

PainterSurface::PainterSurface(QPainter &painter, int width, int height)
    : m_painter(painter), m_width(width), m_height(height) {}

bool PainterSurface::begin(QPainter &painter, QPrinter &printer) {
  if (!painter.begin(&printer))
    return false;
  const double scale = printer.resolution() / 72.0;
  painter.scale(scale, scale);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  return true;
}

QSize PainterSurface::pageSize(const QPrinter &printer) {
  const QRectF area = printer.pageRect(QPrinter::Point);
  return QSize(toWhole(area.width()), toWhole(area.height()));
}

void PainterSurface::drawText(int x, int y, const QString &text) {
  m_painter.setFont(fontFor(style()));
  m_painter.setPen(style().color);
  m_painter.drawText(QPointF(x, y), text);
}

void PainterSurface::useOutlinePen() {
  m_painter.setPen(QPen(style().color, 1.0));
  m_painter.setBrush(Qt::NoBrush);
}

void PainterSurface::drawRect(int x, int y, int width, int height) {
  useOutlinePen();
  m_painter.drawRect(QRectF(x, y, width, height));
}

void PainterSurface::fillRect(int x, int y, int width, int height) {
  m_painter.fillRect(QRectF(x, y, width, height), style().color);
}

void PainterSurface::drawRoundRect(int x, int y, int width, int height, int arcWidth,
                                   int arcHeight) {
  useOutlinePen();
  m_painter.drawRoundedRect(QRectF(x, y, width, height), arcWidth / 2.0, arcHeight / 2.0);
}

void PainterSurface::drawPicture(int x, int y, const QImage &picture) {
  if (!picture.isNull())
    m_painter.drawImage(QRectF(x, y, picture.width(), picture.height()), picture);
}
