#pragma once

#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

// A resizable help window (from 64 x 64 up to 32000 x 32000, with a close and
// a minimize box) whose controls keep their design distances to the window
// edges they are locked to. A control locked to two opposite edges stretches;
// one locked to the right or bottom edge only follows that edge.
class HelpWindow : public QWidget {
  Q_OBJECT

protected:
  // `frame` is Qt::Window, Qt::Dialog or Qt::Tool, possibly with extra hints.
  HelpWindow(Qt::WindowFlags frame, const QString &title, QSize designSize);

  // Locks a control, at its current (design) place, to `edges`.
  void lock(QWidget *control, Qt::Edges edges);

  void resizeEvent(QResizeEvent *event) override;

private:
  struct Lock {
    QPointer<QWidget> control;
    Qt::Edges edges;
    QRect designRect;
  };
  QSize m_designSize;
  QList<Lock> m_locks;
};
