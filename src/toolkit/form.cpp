/*
 * Builds a window's controls from a ControlRecord table, keeps them by name and element index, and
 * connects named handlers to their events. Form::create makes each control under its parent and
 * converts window coordinates to parent coordinates. It records each control's index, tab index,
 * window rectangle and cancel flag, which the later steps read. applyTabOrder, the bind functions
 * and open work on the controls that create has made, so they come after it, and open runs the
 * Open handlers once. Focus, enter and mouse events go through one EventRelay filter per control,
 * which the Form deletes when it is destroyed.
 */
#include "form.h"

#include "textfield.h"
#include "widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// Array elements get "name_index" as object name, e.g. "Field_2"; other controls keep their bare
// name.
QString objectNameOf(const QString &name, int index) {
  return index < 0 ? name : name + QLatin1Char('_') + QString::number(index);
}

// '#' of the design masks is one optional digit.
QString qtMask(const char *mask) {
  // Example: "##/##" becomes "00\/00": each '#' maps to the optional-digit mask character, and
  // every other character is escaped so it stays literal.
  QString result;
  for (const QChar c : QString::fromUtf8(mask)) {
    if (c == QLatin1Char('#'))
      result += QLatin1Char('0');
    else
      result += QLatin1Char('\\') + c;
  }
  return result;
}

Qt::Alignment alignment(Align align) {
  switch (align) {
  case Align::Center:
    return Qt::AlignHCenter;
  case Align::Right:
    return Qt::AlignRight;
  case Align::Left:
    break;
  }
  return Qt::AlignLeft;
}

// A line control's rectangle: the pixels from one end point to the other,
// whatever the line's direction, with room for half the pen width (rounded
// up) on every side, so that the whole stroke is drawn. (QRect::normalized()
// would drop a pixel at each end of a line drawn leftwards or upwards.)
QRect lineBox(const ControlRecord &r) {
  // Example: a line from (10, 20) with width -5, height 0 and borderWidth 3 gives margin 2 and the
  // box from (3, 18) to (12, 22).
  const int margin = (r.borderWidth + 1) / 2;
  const int right = r.left + r.width, bottom = r.top + r.height;
  return QRect(QPoint(std::min(r.left, right), std::min(r.top, bottom)),
               QPoint(std::max(r.left, right), std::max(r.top, bottom)))
      .adjusted(-margin, -margin, margin, margin);
}

// Creates the widget for a record's kind and applies only the settings specific to that kind;
// create sets fonts, colours, focus and geometry afterwards.
QWidget *make(const ControlRecord &r, QWidget *parent) {
  const QString text = QString::fromUtf8(r.text);
  switch (r.kind) {
  case Kind::GroupBox:
    return new QGroupBox(text, parent);
  case Kind::TextField: {
    auto *field = new TextField(parent);
    if (r.mask)
      field->setInputMask(qtMask(r.mask));
    if (r.limit > 0)
      field->setMaxLength(r.limit);
    field->setText(text);
    field->setAlignment(alignment(r.align) | Qt::AlignVCenter);
    return field;
  }
  case Kind::Label: {
    auto *label = new EventLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(r.multiline);
    label->setAlignment(alignment(r.align) | (r.multiline ? Qt::AlignTop : Qt::AlignVCenter));
    return label;
  }
  case Kind::CheckBox: {
    return new QCheckBox(text, parent);
  }
  case Kind::PushButton: {
    auto *button = new QPushButton(text, parent);
    button->setDefault(r.isDefault);
    // Not auto-default, so a focused button does not take over Enter; Enter and Escape go through
    // pressDefaultButton instead.
    button->setAutoDefault(false);
    return button;
  }
  case Kind::PopupMenu: {
    auto *popup = new PopupMenu(parent);
    // One row per '\n'-separated part; an empty text still yields one empty row.
    popup->addItems(text.split(QLatin1Char('\n')));
    popup->setCurrentIndex(r.selectedRow);
    return popup;
  }
  case Kind::Rectangle: {
    auto *rectangle = new RectangleControl(parent);
    rectangle->setFillColor(QColor::fromRgba(r.fill));
    rectangle->setBorderColor(QColor::fromRgba(r.border));
    rectangle->setBorderWidth(r.borderWidth);
    return rectangle;
  }
  case Kind::Line: {
    const QRect box = lineBox(r);
    // The end points are made relative to the box, so the line is drawn inside the control: in the
    // example above it runs from (7, 2) to (2, 2).
    const QPoint from = QPoint(r.left, r.top) - box.topLeft();
    const QPoint to = QPoint(r.left + r.width, r.top + r.height) - box.topLeft();
    auto *line = new LineControl(QLine(from, to), parent);
    line->setColor(QColor::fromRgba(r.border));
    line->setLineWidth(r.borderWidth);
    return line;
  }
  case Kind::Canvas:
    return new Canvas(parent);
  case Kind::TextArea: {
    auto *area = new QPlainTextEdit(text, parent);
    area->setReadOnly(true);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return area;
  }
  }
  return nullptr;
}

QRect recordRect(const ControlRecord &r) {
  if (r.kind == Kind::Line)
    return lineBox(r);
  return QRect(r.left, r.top, r.width, r.height);
}

// GotFocus and LostFocus mean that the keyboard focus moves from one control
// to another. A menu, a popup or another window that takes the focus for a
// while and gives it back moves nothing.
bool movesBetweenControls(const QEvent *event) {
  switch (static_cast<const QFocusEvent *>(event)->reason()) {
  case Qt::PopupFocusReason:
  case Qt::MenuBarFocusReason:
  case Qt::ActiveWindowFocusReason:
    return false;
  default:
    return true;
  }
}

// A filter installed on one control that forwards its focus, enter and mouse events to the bound
// callbacks; empty callbacks are skipped.
class EventRelay : public QObject {
public:
  explicit EventRelay(QObject *parent) : QObject(parent) {}
  std::function<void(QWidget *)> gotFocus, lostFocus, mouseEnter;
  std::function<bool(QWidget *, int, int)> mouseDown, mouseUp;

  bool eventFilter(QObject *watched, QEvent *event) override {
    auto *w = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
      if (gotFocus && movesBetweenControls(event))
        gotFocus(w);
      break;
    case QEvent::FocusOut:
      if (lostFocus && movesBetweenControls(event))
        lostFocus(w);
      break;
    case QEvent::Enter:
      if (mouseEnter)
        mouseEnter(w);
      break;
    case QEvent::MouseButtonPress:
      if (mouseDown) {
        // The position is in the control's own coordinates.
        const QPoint p = static_cast<QMouseEvent *>(event)->position().toPoint();
        mouseDown(w, p.x(), p.y());
      }
      break;
    case QEvent::MouseButtonRelease:
      if (mouseUp) {
        const QPoint p = static_cast<QMouseEvent *>(event)->position().toPoint();
        mouseUp(w, p.x(), p.y());
      }
      break;
    default:
      break;
    }
    // Never consumes the event, so the control still handles it, and a handler's bool result has
    // no effect here.
    return false;
  }
};

// Reuses the relay already among the control's children, so several events bound on one control
// share one filter; new relays are listed in `relays` for ~Form to delete.
EventRelay *relayOf(QWidget *w, QList<QPointer<QObject>> &relays) {
  for (QObject *child : w->children())
    if (auto *relay = dynamic_cast<EventRelay *>(child))
      return relay;
  auto *relay = new EventRelay(w);
  w->installEventFilter(relay);
  relays.append(relay);
  return relay;
}

} // namespace

void Controls::add(const QString &name, int index, QWidget *control) {
  Named &named = m_byName[name];
  if (index < 0) {
    named.single = control;
  } else {
    // Elements may be added in any order: adding index 3 first resizes the list to 4, with
    // elements 0 to 2 null until they are added.
    if (index >= named.elements.size())
      named.elements.resize(index + 1);
    named.elements[index] = control;
  }
  // Every control is also kept in `all` under its name and in the overall creation order.
  named.all.append(control);
  m_order.append(control);
}

QWidget *Controls::get(const QString &name, int index) const {
  const auto found = m_byName.constFind(name);
  if (index >= 0) {
    if (found == m_byName.cend() || index >= found->elements.size())
      return nullptr;
    return found->elements[index];
  }
  if (found != m_byName.cend() && found->single)
    return found->single;
  // An array element also answers to its object name, "name_index".
  const qsizetype underscore = name.lastIndexOf(QLatin1Char('_'));
  if (underscore <= 0)
    return nullptr;
  const QStringView suffix = QStringView(name).sliced(underscore + 1);
  bool ok = false;
  const int element = suffix.toInt(&ok);
  // Only a canonical decimal suffix counts: "Field_2" gives element 2 of "Field", while "Field_02"
  // or "Field_+2" give nullptr.
  if (!ok || element < 0 || suffix != QString::number(element))
    return nullptr;
  return get(name.left(underscore), element);
}

void Form::create(QWidget *content, std::span<const ControlRecord> records) {
  for (const ControlRecord &r : records) {
    // A parent that is an array element is the element of the same index.
    QWidget *parent = content;
    if (r.parent) {
      const QString parentName = QString::fromUtf8(r.parent);
      parent = controls.get(parentName, r.index);
      if (!parent)
        parent = controls.get(parentName);
    }
    // The parent must be a control created by an earlier row.
    Q_ASSERT(parent);
    QWidget *w = make(r, parent);
    const QString name = QString::fromUtf8(r.name);
    w->setObjectName(objectNameOf(name, r.index));
    controls.add(name, r.index, w);
    const QRect rect = recordRect(r);
    // The rectangle kept is the one in window coordinates, before conversion to parent
    // coordinates.
    m_infos.insert(w, {r.index, r.tabIndex, rect, r.kind == Kind::PushButton && r.isCancel});

    // Only a font that differs from the inherited one is set on the control.
    const QFont inherited = w->font();
    QFont font = inherited;
    if (r.font)
      font.setFamily(QString::fromUtf8(r.font));
    if (r.textSize > 0)
      font.setPixelSize(r.textSize);
    // Bold and underline are always set from the record, so a record with false clears them even
    // when the parent's font has them.
    font.setBold(r.bold);
    font.setUnderline(r.underline);
    if (font != inherited)
      w->setFont(font);

    // Labels carry their colour, black included, whatever the desktop theme.
    if (r.kind == Kind::Label) {
      QPalette palette = w->palette();
      palette.setColor(QPalette::WindowText, QColor::fromRgba(r.textColor));
      w->setPalette(palette);
    }
    if (r.tooltip)
      w->setToolTip(QString::fromUtf8(r.tooltip));
    // Display-only kinds never take the focus, which also keeps them out of the tab chain built by
    // applyTabOrder.
    if (!r.focusable || r.kind == Kind::Label || r.kind == Kind::Rectangle ||
        r.kind == Kind::Line || r.kind == Kind::Canvas || r.kind == Kind::GroupBox)
      w->setFocusPolicy(Qt::NoFocus);

    QPoint origin;
    // Parents come from earlier rows, so they are already placed. Example: a group box at (10, 40)
    // in the content area with a child row at (30, 60) places the child at (20, 20) inside the
    // box.
    for (QWidget *p = parent; p && p != content; p = p->parentWidget())
      origin += p->pos();
    w->setGeometry(rect.translated(-origin));
    w->setVisible(r.visible);
  }
}

void Form::applyTabOrder(QWidget *content) {
  // The controls of each parent, in creation order.
  struct Child {
    int tabIndex;
    QWidget *control;
  };
  QHash<const QWidget *, QList<Child>> children;
  for (QWidget *w : controls.creationOrder())
    children[w->parentWidget()].append({m_infos.value(w).tabIndex, w});

  QList<QWidget *> chain;
  std::function<void(const QWidget *)> walk = [&](const QWidget *parent) {
    const auto found = children.find(parent);
    if (found == children.end())
      return;
    QList<Child> &siblings = *found;
    // The sort is stable, so equal tab indexes, such as the default -1, keep creation order; -1
    // sorts before any set index.
    std::stable_sort(siblings.begin(), siblings.end(),
                     [](const Child &a, const Child &b) { return a.tabIndex < b.tabIndex; });
    for (const Child &child : std::as_const(siblings)) {
      if (child.control->focusPolicy() & Qt::TabFocus)
        chain.append(child.control);
      // Depth first: a group box's children follow it in the chain, even when the group box itself
      // takes no focus.
      walk(child.control);
    }
  };
  walk(content);
  for (qsizetype i = 1; i < chain.size(); ++i)
    QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void Form::bindPlain(const char *name, Event event, const PlainFn &fn) {
  for (QWidget *w : targets(name)) {
    switch (event) {
    case Event::Open:
      // Open handlers wait in m_opens until open() runs them.
      m_opens[w].append(fn);
      break;
    case Event::Action:
      // A check box is matched before the other buttons because it is one too; toggled also fires
      // when the state is set by code.
      if (auto *box = qobject_cast<QCheckBox *>(w))
        QObject::connect(box, &QCheckBox::toggled, box, [fn, box] { fn(box); });
      else if (auto *button = qobject_cast<QAbstractButton *>(w))
        QObject::connect(button, &QAbstractButton::clicked, button, [fn, button] { fn(button); });
      break;
    case Event::Change:
      if (auto *popup = qobject_cast<QComboBox *>(w))
        QObject::connect(popup, &QComboBox::currentIndexChanged, popup, [fn, popup] { fn(popup); });
      break;
    case Event::GotFocus:
      // Binding the same event again on a control replaces the previous handler.
      relayOf(w, m_relays)->gotFocus = fn;
      break;
    case Event::LostFocus:
      relayOf(w, m_relays)->lostFocus = fn;
      break;
    case Event::MouseEnter:
      relayOf(w, m_relays)->mouseEnter = fn;
      break;
    default:
      Q_ASSERT_X(false, "Form::bind", "event needs another handler type");
    }
  }
}

void Form::bindMouse(const char *name, Event event, const MouseFn &fn) {
  for (QWidget *w : targets(name)) {
    // Any event other than MouseDown binds the release handler.
    if (event == Event::MouseDown)
      relayOf(w, m_relays)->mouseDown = fn;
    else
      relayOf(w, m_relays)->mouseUp = fn;
  }
}

void Form::bindPaint(const char *name, const PaintFn &fn) {
  for (QWidget *w : targets(name))
    if (auto *canvas = qobject_cast<Canvas *>(w))
      canvas->paint = [fn, canvas](QPainter &g) { fn(canvas, g); };
}

Form::~Form() {
  // The window is going: its controls' events no longer reach its handlers
  // (a focused field loses the focus while the controls are destroyed).
  for (const QPointer<QObject> &relay : std::as_const(m_relays))
    delete relay.data();
}

bool Form::pressDefaultButton(const QKeyEvent *event) const {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const bool escape = event->key() == Qt::Key_Escape;
  if (!enter && !escape)
    return false;
  // The first visible, enabled button in creation order that matches wins; a true result tells the
  // caller the key was handled.
  for (QWidget *w : controls.creationOrder()) {
    auto *button = qobject_cast<QPushButton *>(w);
    if (!button || !button->isVisible() || !button->isEnabled())
      continue;
    if (enter ? button->isDefault() : m_infos.value(button).cancel) {
      button->click();
      return true;
    }
  }
  return false;
}

void Form::open() {
  // m_opens is emptied first, so a second call runs nothing, and handlers bound after this call
  // wait for the next one.
  const auto opens = std::exchange(m_opens, {});
  for (QWidget *control : controls.creationOrder())
    for (const PlainFn &fn : opens.value(control))
      fn(control);
}

int Form::Index(const QObject *control) const {
  return m_infos.value(control).index;
}

QRect Form::windowGeometry(const QWidget *control) const {
  return m_infos.value(control).windowRect;
}

void Form::setWindowGeometry(QWidget *control, const QRect &rect) {
  // This is the offset between window and parent coordinates, taken from the recorded rectangle
  // and the current position: recorded (30, 60) with pos (20, 20) gives (10, 40).
  const QPoint origin = windowGeometry(control).topLeft() - control->pos();
  control->setGeometry(rect.translated(-origin));
  if (const auto info = m_infos.find(control); info != m_infos.end())
    info->windowRect = rect;
}

void Form::widenToShowText(QWidget *control, int limit) {
  QRect rect = windowGeometry(control);
  const int widest = limit - rect.left();
  // Never narrows, and never grows past `limit` in window x: left 100, width 80, limit 300 and a
  // 250-pixel size hint give width 200.
  rect.setWidth(std::max(rect.width(), std::min(control->sizeHint().width(), widest)));
  setWindowGeometry(control, rect);
}
