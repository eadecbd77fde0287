#pragma once

#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

// Keeps controls at their design distances from the window edges they are
// locked to while the window is resized. A control locked to two opposite
// edges stretches; one locked to the right or bottom edge only follows it.
class EdgeLocks {
public:
  // `designSize` is the size of the area the control lies in, as designed.
  void lock(QWidget *control, Qt::Edges edges, QSize designSize);
  // Places the locked controls for an area of `size`.
  void apply(QSize size) const;

private:
  struct Lock {
    QPointer<QWidget> control;
    Qt::Edges edges;
    QRect designRect;
    QSize designSize;
  };
  QList<Lock> m_locks;
};
