#include "textfield.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>
#include <functional>
#include <utility>

QString singleLine(const QString &text) {
  QString line = text;
  line.replace(QLatin1String("\r\n"), QLatin1String(" "));
  for (const char c : {'\t', '\n', '\r'})
    line.replace(QLatin1Char(c), QLatin1Char(' '));
  return line;
}

namespace {

// A mask read as QLineEdit reads it: by position, whether a character is
// entered there (else it is a separator), and the blank shown where none is.
struct MaskPlaces {
  QList<bool> input;
  QChar blank;
};

MaskPlaces readMask(const QString &inputMask) {
  // An optional ";c" sets the blank c, a backslash makes the next character
  // a separator, and < > ! { } [ ] take no place.
  const qsizetype delimiter = inputMask.indexOf(QLatin1Char(';'));
  const QStringView mask = QStringView(inputMask).left(delimiter);
  MaskPlaces places;
  places.blank = delimiter >= 0 && delimiter + 1 < inputMask.size() ? inputMask.at(delimiter + 1)
                                                                    : QLatin1Char(' ');
  bool escaped = false;
  for (const QChar c : mask) {
    if (escaped) {
      places.input.append(false);
      escaped = false;
    } else if (c == QLatin1Char('\\')) {
      escaped = true;
    } else if (!QStringView(u"<>!{}[]").contains(c)) {
      places.input.append(QStringView(u"AaNnXx90Dd#HhBb").contains(c));
    }
  }
  return places;
}

int endOfTyped(const MaskPlaces &places, const QString &shown) {
  qsizetype end = 0;
  for (qsizetype position = 0; position < places.input.size() && position < shown.size();
       ++position)
    if (places.input.at(position) && shown.at(position) != places.blank)
      end = position + 1;
  return int(end);
}

// Whether QLineEdit enters the text of `event` as typed: printable text,
// but not with Ctrl held, alone or with Shift, which makes a command of the
// key whatever its text (Ctrl+A may come with the text "a").
bool typesText(const QKeyEvent *event) {
  const QString text = event->text();
  if (text.isEmpty())
    return false;
  const QChar c = text.front();
  if (c.category() == QChar::Other_Format) // such as a joiner, which Ctrl+Shift may type
    return true;
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
    return false;
  return c.isPrint() || c.category() == QChar::Other_PrivateUse ||
         (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

// How a key that QLineEdit handles moves its caret, by the standard keys.
enum class CaretKey { None, Moves, Selects };

CaretKey caretKey(const QKeyEvent *event) {
  using Key = QKeySequence;
  for (const Key::StandardKey key :
       {Key::MoveToNextChar, Key::MoveToPreviousChar, Key::MoveToNextWord, Key::MoveToPreviousWord,
        Key::MoveToStartOfLine, Key::MoveToEndOfLine, Key::MoveToStartOfBlock,
        Key::MoveToEndOfBlock})
    if (event->matches(key))
      return CaretKey::Moves;
  for (const Key::StandardKey key :
       {Key::SelectNextChar, Key::SelectPreviousChar, Key::SelectNextWord, Key::SelectPreviousWord,
        Key::SelectStartOfLine, Key::SelectEndOfLine, Key::SelectStartOfBlock,
        Key::SelectEndOfBlock})
    if (event->matches(key))
      return CaretKey::Selects;
  return CaretKey::None;
}

} // namespace

int endOfTyped(const QString &inputMask, const QString &shown) {
  return endOfTyped(readMask(inputMask), shown);
}

int endOfEntry(const QString &inputMask, const QString &shown) {
  const MaskPlaces places = readMask(inputMask);
  qsizetype end = endOfTyped(places, shown);
  // Qt's caret skips separators: it stands before the next one to enter.
  while (end < places.input.size() && !places.input.at(end))
    ++end;
  return int(end);
}

TextField::TextField(QWidget *parent) : TextField(QString(), parent) {}

TextField::TextField(const QString &text, QWidget *parent) : QLineEdit(text, parent) {
  // QLineEdit reports each edit, even one that leaves the text as it was,
  // such as a blank erased in a masked field.
  connect(this, &QLineEdit::textChanged, this, [this] { m_goneOn = -1; });
}

void TextField::pasteOnOneLine(QClipboard::Mode mode) {
  if (isReadOnly())
    return;
  const QString text = oneLineUnlessMasked(QGuiApplication::clipboard()->text(mode));
  if (text.isEmpty() && !hasSelectedText())
    return;
  endUndoStep();
  insert(text);
  endUndoStep();
}

void TextField::editUndo() {
  if (!isUndoAvailable())
    return;
  undo();
  goOnAtEntryEnd(cursorPosition(), hasSelectedText());
}

void TextField::editRedo() {
  if (!isRedoAvailable())
    return;
  redo();
  goOnAtEntryEnd(cursorPosition(), hasSelectedText());
}

void TextField::keyPressEvent(QKeyEvent *event) {
  // The paste, undo and redo keys run the field's own commands, as the
  // menus' items do.
  if (!isReadOnly() && event->matches(QKeySequence::Paste)) {
    // Where Ctrl+Shift+Insert is a paste key (X11), it pastes the selection.
    const bool selection = event->key() == Qt::Key_Insert &&
                           event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
    pasteOnOneLine(selection ? QClipboard::Selection : QClipboard::Clipboard);
    event->accept();
    return;
  }
  const bool undo = event->matches(QKeySequence::Undo);
  if (!isReadOnly() && (undo || event->matches(QKeySequence::Redo))) {
    if (undo)
      editUndo();
    else
      editRedo();
    event->accept();
    return;
  }
  // Judged by the key, not by where Qt's mask moves the caret.
  const bool typed = !isReadOnly() && typesText(event);
  const int goneOn = hasSelectedText() ? -1 : m_goneOn; // a selection typed over is erased
  QLineEdit::keyPressEvent(event);
  if (typed)
    typedIn(goneOn);
  else if (const CaretKey key = caretKey(event); key != CaretKey::None)
    keepCaretInEntry(key == CaretKey::Selects);
}

void TextField::mousePressEvent(QMouseEvent *event) {
  QLineEdit::mousePressEvent(event);
  if (event->button() == Qt::RightButton)
    return; // moves nothing
  const bool extend = event->modifiers() & Qt::ShiftModifier;
  // Any other press without Shift moves the caret and deselects, but the
  // third click of a triple click, on which Qt selects the whole text.
  if (!extend && hasSelectedText())
    return;
  goOnAtEntryEnd(event->position(), extend);
}

void TextField::mouseMoveEvent(QMouseEvent *event) {
  QLineEdit::mouseMoveEvent(event);
  if (event->buttons() & Qt::LeftButton) // a drag selects up to the pointer
    goOnAtEntryEnd(event->position(), true);
}

void TextField::mouseDoubleClickEvent(QMouseEvent *event) {
  QLineEdit::mouseDoubleClickEvent(event); // selects the word under the pointer
  if (event->button() == Qt::LeftButton)
    goOnAtEntryEnd(event->position(), false);
}

void TextField::contextMenuEvent(QContextMenuEvent *event) {
  QMenu *menu = createStandardContextMenu();
  // The menu's paste, undo and redo items are the ones Qt connects to
  // QLineEdit's slots of those names; they run the field's own commands
  // instead. An editable field whose item is not found would paste tabs and
  // line breaks, or leave the caret among the blanks of a date: that is said
  // once, at once.
  const std::pair<const char *, std::function<void()>> commands[] = {
      {SLOT(paste()), [this] { pasteOnOneLine(); }},
      {SLOT(undo()), [this] { editUndo(); }},
      {SLOT(redo()), [this] { editRedo(); }},
  };
  qsizetype rerouted = 0;
  for (QAction *action : menu->actions())
    for (const auto &[slot, command] : commands)
      if (disconnect(action, SIGNAL(triggered()), this, slot)) {
        connect(action, &QAction::triggered, this, command);
        ++rerouted;
      }
  static bool warned = false;
  if (rerouted < std::ssize(commands) && !isReadOnly() && !warned) {
    warned = true;
    qWarning("Vordane : un article « Coller », « Annuler » ou « Rétablir » du menu contextuel des "
             "champs de texte n'a pas été trouvé ; il agira sans les règles du champ.");
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void TextField::mouseReleaseEvent(QMouseEvent *event) {
  if (event->button() != Qt::MiddleButton || isReadOnly() ||
      !QGuiApplication::clipboard()->supportsSelection()) {
    QLineEdit::mouseReleaseEvent(event);
    return;
  }
  // QLineEdit would paste the selection as it stands: it is given the
  // release of no button, for the rest of what it does on a release.
  QMouseEvent noButton(event->type(), event->position(), event->scenePosition(),
                       event->globalPosition(), Qt::NoButton, event->buttons(), event->modifiers(),
                       event->pointingDevice());
  QLineEdit::mouseReleaseEvent(&noButton);
  deselect(); // the paste goes in where the press put the caret
  pasteOnOneLine(QClipboard::Selection);
}

void TextField::dragMoveEvent(QDragMoveEvent *event) {
  QLineEdit::dragMoveEvent(event); // shows where the text would go in
  if (takesDrop(event))
    goOnAtEntryEnd(event->position(), false);
}

void TextField::dropEvent(QDropEvent *event) {
  // A drop is an undo step of its own, as a paste is.
  endUndoStep();
  const QString text = event->mimeData()->text();
  const QString entered = oneLineUnlessMasked(text);
  if (takesDrop(event) && goOnAtEntryEnd(event->position(), false)) {
    // Inserted as QLineEdit inserts a drop, at the end of the entry
    // instead of under the pointer; these fields start no drag of their
    // own, so none comes from the field itself. The drop caret is hidden
    // as on leaving.
    event->acceptProposedAction();
    insert(entered);
    QDragLeaveEvent leave;
    QLineEdit::dragLeaveEvent(&leave);
  } else if (entered == text) {
    QLineEdit::dropEvent(event);
  } else {
    // QLineEdit drops the text of the mime data: it is given a drop of the
    // entered text instead.
    QMimeData data;
    data.setText(entered);
    QDropEvent drop(event->position(), event->possibleActions(), &data, event->buttons(),
                    event->modifiers(), event->type());
    drop.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&drop);
    event->setDropAction(drop.dropAction());
    event->setAccepted(drop.isAccepted());
  }
  endUndoStep();
}

void TextField::inputMethodEvent(QInputMethodEvent *event) {
  const bool typed = !event->commitString().isEmpty();
  const int goneOn = hasSelectedText() || event->replacementLength() ? -1 : m_goneOn;
  const QString commit = oneLineUnlessMasked(event->commitString());
  if (commit == event->commitString()) {
    QLineEdit::inputMethodEvent(event);
  } else {
    QInputMethodEvent entered(event->preeditString(), event->attributes());
    entered.setCommitString(commit, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&entered);
    event->setAccepted(entered.isAccepted());
  }
  if (typed)
    typedIn(goneOn);
}

QString TextField::oneLineUnlessMasked(const QString &text) const {
  return inputMask().isEmpty() ? singleLine(text) : text;
}

// QLineEdit::insert() adds its text to the undo step under way, typing
// included, and QLineEdit has no call that ends a step. Moving its cursor
// ends one, and so does clearing it where there is nowhere to move; the
// cursor and the selection are then put back.
void TextField::endUndoStep() {
  if (text().isEmpty()) {
    clear(); // changes nothing in an empty field
    return;
  }
  const int start = selectionStart(), length = selectionLength(), cursor = cursorPosition();
  setCursorPosition(cursor > 0 ? 0 : 1);
  if (start < 0)
    setCursorPosition(cursor);
  else if (cursor == start)
    setSelection(start + length, -length);
  else
    setSelection(start, length);
}

bool TextField::takesDrop(const QDropEvent *event) const {
  return !isReadOnly() && event->mimeData()->hasFormat(QStringLiteral("text/plain"));
}

void TextField::typedIn(int goneOn) {
  m_goneOn = std::max(goneOn, cursorPosition());
}

int TextField::entryEnd() const {
  return std::max(endOfEntry(inputMask(), displayText()), m_goneOn);
}

void TextField::keepCaretInEntry(bool extend) {
  if (!inputMask().isEmpty() && cursorPosition() > entryEnd())
    moveCaretToEntryEnd(extend);
}

bool TextField::goOnAtEntryEnd(QPointF at, bool extend) {
  return goOnAtEntryEnd(cursorPositionAt(at.toPoint()), extend);
}

bool TextField::goOnAtEntryEnd(int from, bool extend) {
  if (inputMask().isEmpty() || from < endOfTyped(inputMask(), displayText()))
    return false;
  moveCaretToEntryEnd(extend);
  return true;
}

void TextField::moveCaretToEntryEnd(bool extend) {
  const int end = entryEnd();
  const int cursor = cursorPosition();
  const int anchor = !hasSelectedText()           ? end
                     : cursor == selectionStart() ? selectionEnd()
                                                  : selectionStart();
  if (!extend || anchor >= end)
    setCursorPosition(end); // deselects
  else
    setSelection(anchor, end - anchor);
}
