/*
 * Records drawing calls instead of rendering them, so tests can read back what a page drew. Each
 * drawing override appends one Item to the public items list, in call order, holding its Op, its
 * geometry and the TextStyle that style() returns at that moment. width() and height() report the
 * size given at construction, which the drawing code reads as the page size. texts() and
 * findText() scan the recorded list for text items only.
 */
#pragma once

#include "printing/printsurface.h"

#include <QList>
#include <QStringList>

// A print surface that keeps every drawing call, with the style in force.
class RecordingSurface : public PrintSurface {
public:
  enum class Op { Text, Rect, FillRect, RoundRect, Picture };
  struct Item {
    Op op;
    // Text items keep width and height at 0; Picture items take the image's own size, so a test
    // can check a logo was drawn unscaled.
    int x = 0, y = 0, width = 0, height = 0;
    int arcWidth = 0, arcHeight = 0;
    QString text;
    TextStyle style;
  };

  RecordingSurface(int width, int height) : m_width(width), m_height(height) {}

  int width() const override { return m_width; }
  int height() const override { return m_height; }
  void drawText(int x, int y, const QString &text) override { add(Op::Text, x, y, 0, 0, text); }
  void drawRect(int x, int y, int width, int height) override {
    add(Op::Rect, x, y, width, height);
  }
  void fillRect(int x, int y, int width, int height) override {
    add(Op::FillRect, x, y, width, height);
  }
  void drawRoundRect(int x, int y, int width, int height, int arcWidth, int arcHeight) override {
    add(Op::RoundRect, x, y, width, height, QString(), arcWidth, arcHeight);
  }
  void drawPicture(int x, int y, const QImage &picture) override {
    // A null image records nothing, so a page drawn without a logo has no Picture item at all.
    if (!picture.isNull())
      add(Op::Picture, x, y, picture.width(), picture.height());
  }

  QList<Item> items;

  // The drawn texts, in order.
  QStringList texts() const {
    QStringList result;
    for (const Item &item : items)
      if (item.op == Op::Text)
        result.append(item.text);
    return result;
  }
  // The first item drawing `text`, or nullptr.
  const Item *findText(const QString &text) const {
    for (const Item &item : items)
      if (item.op == Op::Text && item.text == text)
        return &item;
    return nullptr;
  }

private:
  void add(Op op, int x, int y, int width, int height, const QString &text = QString(),
           int arcWidth = 0, int arcHeight = 0) {
    // The style is copied into the item at call time, so later style changes by the drawing code
    // leave earlier items as they were.
    items.append(Item{op, x, y, width, height, arcWidth, arcHeight, text, style()});
  }

  int m_width;
  int m_height;
};
