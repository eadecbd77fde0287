#pragma once

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <functional>

class QPainter;

// The few control kinds Qt lacks, a label that reports its clicks, a
// single-line text field and a popup that only the user's choice changes.

// The text with each tab and each line break (LF, CR, or CR LF as one break)
// turned into one space.
QString singleLine(const QString &text);

// In a field with the input mask `inputMask` (as QLineEdit::inputMask()
// gives it) that shows `shown` (its displayText()), the caret position where
// typing goes on with the entry: right after the last character entered, or
// at the start when none is, past the separators that follow. The mask's
// separators and its blanks are not entered characters.
int endOfEntry(const QString &inputMask, const QString &shown);

// A single-line text field into which the user cannot bring a tab or a line
// break: what is pasted (by the paste keys, the context menu, the middle
// button or pasteOnOneLine()), dropped or committed by an input method has
// each of them turned into a space, so that its text() reads as the field
// shows it. Text set by the program (setText(), insert(), QLineEdit::paste())
// is kept as it comes. A masked field takes the text as it comes too: its
// mask lets only its own characters in.
//
// A masked field shows a blank for each character still to enter, but holds
// only what was entered: a click or a key that would leave the caret among
// the blanks past the entry (a click there, End, Right...) leaves it where
// typing goes on instead (endOfEntry()). A click among the entered
// characters, Tab and a drag keep Qt's own placing.
class TextField : public QLineEdit {
  Q_OBJECT

public:
  using QLineEdit::QLineEdit;

  // Pastes the clipboard's text (of `mode`) as the paste keys do: in one
  // undo step of its own, breaks turned into spaces; a read-only field is
  // left alone.
  void pasteOnOneLine(QClipboard::Mode mode = QClipboard::Clipboard);

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void contextMenuEvent(QContextMenuEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void dropEvent(QDropEvent *event) override;
  void inputMethodEvent(QInputMethodEvent *event) override;

private:
  // `text` with its breaks turned into spaces, or as it is in a masked field.
  QString oneLineUnlessMasked(const QString &text) const;
  void endUndoStep();
  // Brings a caret past the entry of a masked field back to its end,
  // keeping the other end of the selection.
  void keepCaretInEntry();
};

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
