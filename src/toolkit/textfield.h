#pragma once

#include <QClipboard>
#include <QLineEdit>

// The text with each tab and each line break (LF, CR, or CR LF as one break)
// turned into one space.
QString singleLine(const QString &text);

// In a field with the input mask `inputMask` (as QLineEdit::inputMask()
// gives it) that shows `shown` (its displayText()), the position right after
// the last character entered, or the start when none is. The mask's
// separators and its blanks are not entered characters.
int endOfTyped(const QString &inputMask, const QString &shown);

// The caret position where typing goes on with the entry: endOfTyped()
// moved past the separators that follow.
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
// only what was entered. The end of its entry, where typing goes on, is
// right after the last character entered and the separators that follow it
// (endOfEntry()), or further on where a typed character moved on past blanks
// (a '/' typed after one digit of a date goes on to the month): the field
// keeps that place while typing moves it, and reads the end from its text
// again after any other edit.
//
// Wherever the pointer points at or past the end of the entered characters
// (endOfTyped()), the user means to go on from there: a press, Shift+press,
// double-click or drag that ends there leaves the caret at the end of the
// entry, with nothing selected past it, and a middle-button paste or a drop
// goes in there. Where the pointer points among the entered characters,
// Qt's own placing stays. Likewise, a key that moves the caret (End, Right,
// Ctrl+Right, Home...) and leaves it past the end of the entry brings it
// back to that end, with nothing selected, or with the other end of the
// selection kept after a key that selects (Shift+End...); short of that end
// it may stop on a blank that a typed '/' skipped. An undo or a redo that
// leaves the caret at or past the end of the entered characters leaves it
// at the end of the entry, keeping the other end of a selection it gives
// back. What is typed, separators included, is entered as the mask takes
// it; the other edits, select-all and text set by the program are left as
// Qt has them.
class TextField : public QLineEdit {
  Q_OBJECT

public:
  explicit TextField(QWidget *parent = nullptr);
  explicit TextField(const QString &text, QWidget *parent = nullptr);

  // Pastes the clipboard's text (of `mode`) as the paste keys do: in one
  // undo step of its own, breaks turned into spaces; a read-only field is
  // left alone.
  void pasteOnOneLine(QClipboard::Mode mode = QClipboard::Clipboard);
  // QLineEdit::undo() and redo(), with the rule of the end of the entry
  // after them. The undo and redo keys, the Edition menu's item and the
  // context menu's items call these.
  void editUndo();
  void editRedo();

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void contextMenuEvent(QContextMenuEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void dragMoveEvent(QDragMoveEvent *event) override;
  void dropEvent(QDropEvent *event) override;
  void inputMethodEvent(QInputMethodEvent *event) override;

private:
  // `text` with its breaks turned into spaces, or as it is in a masked field.
  QString oneLineUnlessMasked(const QString &text) const;
  void endUndoStep();
  // Whether QLineEdit takes the text dragged or dropped in `event`.
  bool takesDrop(const QDropEvent *event) const;
  // Takes note of a text just typed: the end of the entry goes on to the
  // caret, if Qt's mask moved it further than `goneOn`, the place typing
  // had gone on to before (-1 for none).
  void typedIn(int goneOn);
  // Where typing goes on in a masked field.
  int entryEnd() const;
  // Brings a caret past the end of the entry of a masked field back to it,
  // keeping the other end of the selection when `extend`.
  void keepCaretInEntry(bool extend);
  // The rule of the pointer, undo and redo in a masked field: when `from`,
  // the position under the pointer or where an undo or redo left the
  // caret, is at or past the end of the entered characters, the caret goes
  // to the end of the entry, with the other end of the selection kept when
  // `extend`, nothing selected otherwise. Answers whether it did.
  bool goOnAtEntryEnd(int from, bool extend);
  // The same, from the position under the pointer at `at`, in the field's
  // coordinates.
  bool goOnAtEntryEnd(QPointF at, bool extend);
  // Puts the caret at the end of the entry of a masked field, as above.
  void moveCaretToEntryEnd(bool extend);

  // Where typing went on to past the blanks that a typed character skipped,
  // -1 for none; forgotten at every other edit.
  int m_goneOn = -1;
};
