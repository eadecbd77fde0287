/*
 * Holds the application's menus in one shared object, created at its first use. The constructor
 * builds the Fichier and Edition menus from item tables. createBar() puts those same QMenu objects
 * into a new menu bar for each window, and item() finds actions by object name so callers can
 * connect to them. Editing items act on whichever QLineEdit has focus when they are triggered;
 * items without an edit function get no handler here. release() deletes the object and its menus,
 * and a later instance() builds them again.
 */
#include "menubar1.h"

#include "toolkit/textfield.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace {

// This pointer is null until the first instance() call, and release() sets it back to null.
MenuBar1 *g_menuBar = nullptr;

struct Item {
  const char *name;
  const char *text;
  const char *shortcut;
  QAction::MenuRole role;
  void (*edit)(QLineEdit *);
};

// The standard editing commands act on the focused text field.
void editFocused(void (*edit)(QLineEdit *)) {
  // If nothing has focus, or the focused widget is not a QLineEdit, the command does nothing.
  if (auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
    edit(field);
}

QMenu *buildMenu(const char *name, const char *text, std::initializer_list<Item> items) {
  auto *menu = new QMenu(QString::fromUtf8(text));
  menu->setObjectName(QString::fromUtf8(name));
  // The menu's own action shares the menu's name, so item() can return it.
  menu->menuAction()->setObjectName(QString::fromUtf8(name));
  for (const Item &item : items) {
    // An item text of "-" makes a separator. It still receives its name and role, so item() can
    // find it.
    QAction *action = QLatin1String(item.text) == QLatin1String("-")
                          ? menu->addSeparator()
                          : menu->addAction(QString::fromUtf8(item.text));
    action->setObjectName(QString::fromUtf8(item.name));
    // Qt uses the role to move About, Quit and Preferences into the application menu on macOS.
    action->setMenuRole(item.role);
    // Written with Qt's portable key names, which need no translation.
    if (item.shortcut)
      action->setShortcut(
          QKeySequence(QString::fromLatin1(item.shortcut), QKeySequence::PortableText));
    // Using the action as the connection context drops the connection when the action is
    // destroyed.
    if (item.edit)
      QObject::connect(action, &QAction::triggered, action,
                       [edit = item.edit] { editFocused(edit); });
  }
  return menu;
}

} // namespace

MenuBar1 *MenuBar1::instance() {
  if (!g_menuBar)
    g_menuBar = new MenuBar1;
  return g_menuBar;
}

void MenuBar1::release() {
  delete g_menuBar;
  g_menuBar = nullptr;
}

MenuBar1::MenuBar1() {
  Untitled0();
  Untitled1();
}

MenuBar1::~MenuBar1() {
  // The menus have no parent and QMenuBar::addMenu does not take ownership of them, so they are
  // deleted only here.
  qDeleteAll(m_menus);
}

void MenuBar1::Untitled0() {
  m_menus.append(buildMenu(
      "FichierMenu", "&Fichier",
      {
          {"AproposdVordane", "A propos de Vordane", nullptr, QAction::AboutRole, nullptr},
          {"FichierMiseenpage", "Mise en page ...", nullptr, QAction::NoRole, nullptr},
          {"FileQuit", "Quitter", "Ctrl+Q", QAction::QuitRole, nullptr},
      }));
}

void MenuBar1::Untitled1() {
  m_menus.append(buildMenu(
      "EditionMenu", "Edition",
      {
          {"EditUndo", "Annuler", "Ctrl+Z", QAction::NoRole,
           [](QLineEdit *f) {
             // A TextField gets its own undo; any other QLineEdit uses Qt's undo.
             if (auto *field = qobject_cast<TextField *>(f))
               field->editUndo();
             else
               f->undo();
           }},
          {"UntitledMenu1", "-", nullptr, QAction::NoRole, nullptr},
          {"EditCut", "Couper", "Ctrl+X", QAction::NoRole, [](QLineEdit *f) { f->cut(); }},
          {"EditCopy", "&Copier", "Ctrl+C", QAction::NoRole, [](QLineEdit *f) { f->copy(); }},
          {"EditPaste", "Coller", "Ctrl+V", QAction::NoRole,
           [](QLineEdit *f) {
             // A TextField pastes through pasteOnOneLine; any other line edit uses Qt's paste.
             if (auto *field = qobject_cast<TextField *>(f))
               field->pasteOnOneLine();
             else
               f->paste();
           }},
          {"EditClear", "Effacer", nullptr, QAction::NoRole,
           [](QLineEdit *f) {
             if (f->hasSelectedText())
               f->del(); // the selection only, never the character after the cursor
           }},
          {"UntitledMenu0", "-", nullptr, QAction::NoRole, nullptr},
          {"EditSelectAll", "Tout Sélectionner", "Ctrl+A", QAction::NoRole,
           [](QLineEdit *f) { f->selectAll(); }},
          {"EditionPréférences", "Préférences...", nullptr, QAction::PreferencesRole, nullptr},
      }));
}

QMenuBar *MenuBar1::createBar(QWidget *parent) const {
  auto *bar = new QMenuBar(parent);
  // Every bar receives the same QMenu objects, so all windows share the menus and their actions.
  for (QMenu *menu : m_menus)
    bar->addMenu(menu);
  return bar;
}

QAction *MenuBar1::item(const QString &name) const {
  // Within each menu, the menu itself is checked before its actions, and the first name that
  // matches wins. An unknown name gives nullptr.
  for (QMenu *menu : m_menus) {
    if (menu->objectName() == name)
      return menu->menuAction();
    for (QAction *action : menu->actions())
      if (action->objectName() == name)
        return action;
  }
  return nullptr;
}
