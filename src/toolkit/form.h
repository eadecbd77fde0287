#pragma once

#include "controlrecord.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <span>
#include <variant>

class QKeyEvent;
class QPainter;

// A window's controls, reachable by name and, for array elements, by
// (array name, index). Also remembers the creation order.
class Controls {
public:
  void add(const QString &name, int index, QWidget *control);
  QWidget *get(const QString &name, int index = -1) const;
  template <class T> T *get(const QString &name, int index = -1) const {
    return qobject_cast<T *>(get(name, index));
  }
  // Every control of that name (every element of an array), in creation order.
  QList<QWidget *> named(const QString &name) const { return m_byName.value(name).all; }
  // Every control, in creation (stacking) order.
  const QList<QWidget *> &creationOrder() const { return m_order; }
  // Number of distinct names (an array counts once).
  int nameCount() const { return int(m_byName.size()); }

private:
  struct Named {
    QWidget *single = nullptr; // the control of index -1
    QList<QWidget *> elements; // by element index, nullptr where there is none
    QList<QWidget *> all;
  };
  QHash<QString, Named> m_byName;
  QList<QWidget *> m_order;
};

enum class Event {
  Action,
  Open,
  Change,
  GotFocus,
  LostFocus,
  MouseDown,
  MouseUp,
  MouseEnter,
  Paint
};

// A handler of window class W bound to one event of one control (of every
// element, for an array). MouseDown answers whether the click was handled.
template <class W> struct Binding {
  using Plain = void (W::*)(QWidget *sender);
  using MouseDown = bool (W::*)(QWidget *sender, int x, int y);
  using MouseUp = void (W::*)(QWidget *sender, int x, int y);
  using Paint = void (W::*)(QWidget *sender, QPainter &g);
  const char *control;
  Event event;
  std::variant<Plain, MouseDown, MouseUp, Paint> handler;
};

// Builds a window's controls from its table and binds their handlers.
class Form {
public:
  Form() = default;
  Form(const Form &) = delete;
  Form &operator=(const Form &) = delete;
  ~Form();

  Controls controls;

  // Creates the controls of `records` inside `content`, in order. Geometry in
  // the records is window (content) coordinates.
  void create(QWidget *content, std::span<const ControlRecord> records);

  // Chains the keyboard focus by tab positions, per parent, starting from the
  // children of `content`. Call once all controls exist.
  void applyTabOrder(QWidget *content);

  // Binds the table's handlers; design values are already applied, so no
  // handler runs here.
  template <class W> void bind(W *window, std::span<const Binding<W>> bindings) {
    for (const Binding<W> &b : bindings) {
      std::visit(
          [&](auto member) {
            using M = decltype(member);
            if constexpr (std::is_same_v<M, typename Binding<W>::Plain>)
              bindPlain(b.control, b.event, [window, member](QWidget *s) { (window->*member)(s); });
            else if constexpr (std::is_same_v<M, typename Binding<W>::MouseDown>)
              bindMouse(b.control, b.event, [window, member](QWidget *s, int x, int y) {
                return (window->*member)(s, x, y);
              });
            else if constexpr (std::is_same_v<M, typename Binding<W>::MouseUp>)
              bindMouse(b.control, b.event, [window, member](QWidget *s, int x, int y) {
                (window->*member)(s, x, y);
                return false;
              });
            else
              bindPaint(b.control,
                        [window, member](QWidget *s, QPainter &g) { (window->*member)(s, g); });
          },
          b.handler);
    }
  }

  // Runs the bound Open handlers once, in creation order.
  void open();

  // Read from the records of the controls this form created; a control it
  // did not create has index -1 and an empty rectangle.
  // The element index of an array element, -1 for any other control.
  int Index(const QObject *control) const;
  // The window-coordinate rectangle of a control as its record gave it; a
  // line's rectangle holds its whole stroke.
  QRect windowGeometry(const QWidget *control) const;
  // Moves a control to `rect`, in window coordinates, whatever its parent.
  void setWindowGeometry(QWidget *control, const QRect &rect);
  // Widens a control, from its designed left and top, to the width of its
  // whole text (its size hint) or to the room from its left up to the window
  // x-coordinate `limit`, whichever is less. It never narrows: a control
  // already at least that wide keeps its designed width, even where its
  // right edge lies past `limit`.
  void widenToShowText(QWidget *control, int limit);

  // Return presses the default button and Escape the cancel button, while
  // it is shown and enabled, as in a dialog. True when a button was pressed.
  bool pressDefaultButton(const QKeyEvent *event) const;

private:
  // What the code reads back about a control, kept when it is created.
  struct ControlInfo {
    int index = -1; // element index, -1: no array element
    int tabIndex = -1;
    QRect windowRect;
    bool cancel = false; // a push button that Escape presses
  };

  using PlainFn = std::function<void(QWidget *)>;
  using MouseFn = std::function<bool(QWidget *, int, int)>;
  using PaintFn = std::function<void(QWidget *, QPainter &)>;
  QList<QWidget *> targets(const char *name) const {
    return controls.named(QString::fromUtf8(name));
  }
  void bindPlain(const char *name, Event event, const PlainFn &fn);
  void bindMouse(const char *name, Event event, const MouseFn &fn);
  void bindPaint(const char *name, const PaintFn &fn);

  QHash<const QObject *, ControlInfo> m_infos; // by control this form created
  QHash<QWidget *, QList<PlainFn>> m_opens;    // Open handlers by control, in binding order
  QList<QPointer<QObject>> m_relays;
};
