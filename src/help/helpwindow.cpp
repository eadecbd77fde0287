#include "helpwindow.h"
#include "toolkit/documentwindow.h"

namespace {

// One axis: the design start and length, the edges locked on it, the growth.
std::pair<int, int> follow(int start, int length, bool lockStart, bool lockEnd, int growth) {
  if (lockEnd && lockStart)
    return {start, length + growth};
  if (lockEnd)
    return {start + growth, length};
  return {start, length};
}

} // namespace

HelpWindow::HelpWindow(Qt::WindowFlags frame, const QString &title, QSize designSize)
    : m_designSize(designSize) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(frame | kMinimizableFrame);
  setWindowTitle(title);
  resize(designSize);
  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);
}

void HelpWindow::lock(QWidget *control, Qt::Edges edges) {
  m_locks.append({control, edges, control->geometry()});
}

void HelpWindow::resizeEvent(QResizeEvent *event) {
  const QSize growth = size() - m_designSize;
  for (const Lock &lock : m_locks) {
    if (!lock.control)
      continue;
    const QRect &r = lock.designRect;
    const auto [x, width] = follow(r.x(), r.width(), lock.edges & Qt::LeftEdge,
                                   lock.edges & Qt::RightEdge, growth.width());
    const auto [y, height] = follow(r.y(), r.height(), lock.edges & Qt::TopEdge,
                                    lock.edges & Qt::BottomEdge, growth.height());
    lock.control->setGeometry(x, y, width, height);
  }
  QWidget::resizeEvent(event);
}
