#pragma once

#include <QObject>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// The application's one menu bar: its menus and items are owned here, so
// that every window that shows a bar shows the very same items.
class MenuBar1 : public QObject {
  Q_OBJECT

public:
  static MenuBar1 *instance();
  static void release();

  // A bar showing this menu bar's menus, for a window to own.
  QMenuBar *createBar(QWidget *parent = nullptr) const;
  // The item (or menu) of that name, nullptr when there is none.
  QAction *item(const QString &name) const;
  const QList<QMenu *> &menus() const { return m_menus; }

private:
  MenuBar1();
  ~MenuBar1() override;
  void Untitled0();
  void Untitled1();

  QList<QMenu *> m_menus;
};
