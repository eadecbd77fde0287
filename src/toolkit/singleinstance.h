#pragma once

#include <QPointer>

// At most one live window of class T: instance() returns it, or creates one
// when none lives. A window calls release() when it closes, so that the next
// call creates a new window even before the closed one is destroyed.
template <class T> class SingleInstance {
public:
  static T *instance() {
    if (!s_live)
      s_live = new T();
    return s_live;
  }
  // The live window, or nullptr; creates nothing.
  static T *live() { return s_live; }

protected:
  static void release(T *window) {
    if (s_live == window)
      s_live = nullptr;
  }

private:
  static inline QPointer<T> s_live;
};
