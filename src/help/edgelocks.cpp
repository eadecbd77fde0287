/*
 * Records each control's rectangle when it is locked, then rebuilds it on every apply from that
 * rectangle and the growth of the area, one axis at a time.
 */
#include "edgelocks.h"

namespace {

// One axis: the design start and length, the edges locked on it, the growth.
std::pair<int, int> follow(int start, int length, bool lockStart, bool lockEnd, int growth) {
  if (lockEnd && lockStart)
    return {start, length + growth};
  // With only the end locked, the control keeps its length and shifts: x 414 in a 574-wide design
  // becomes 514 at width 674.
  if (lockEnd)
    return {start + growth, length};
  return {start, length};
}

} // namespace

void EdgeLocks::lock(QWidget *control, Qt::Edges edges, QSize designSize) {
  m_locks.append({control, edges, control->geometry(), designSize});
}

void EdgeLocks::apply(QSize size) const {
  for (const Lock &lock : m_locks) {
    // The QPointer turns null once the widget is destroyed, so dead controls are skipped.
    if (!lock.control)
      continue;
    const QRect &r = lock.designRect;
    const auto [x, width] =
        follow(r.x(), r.width(), lock.edges & Qt::LeftEdge, lock.edges & Qt::RightEdge,
               size.width() - lock.designSize.width());
    const auto [y, height] =
        follow(r.y(), r.height(), lock.edges & Qt::TopEdge, lock.edges & Qt::BottomEdge,
               size.height() - lock.designSize.height());
    lock.control->setGeometry(x, y, width, height);
  }
}
