#include "app.h"

#include "config.h"
#include "evaluation/window1.h"
#include "menubar1.h"
#include "pagesetup.h"
#include "pref_w.h"
#include "preferences.h"
#include "shell/about_w.h"
#include "toolkit/documentwindow.h"
#include "toolkit/seams.h"
#include "window2.h"

#include <QAction>
#include <QLibraryInfo>
#include <QLocale>
#include <QPrinter>
#include <QTranslator>

App::App(int &argc, char **argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Vordane"));
  setApplicationVersion(QStringLiteral(VORDANE_VERSION));
  setQuitOnLastWindowClosed(false);
  // The "System" font of the designs: a sans serif with the metrics of the
  // usual desktop fonts, so that the designed widths hold. Where it is not
  // installed, the font configuration gives its nearest match.
  QFont font = QApplication::font();
  font.setFamily(QStringLiteral("Liberation Sans"));
  setFont(font);

  // French everywhere, Qt's own dialogs included.
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  auto *translator = new QTranslator(this);
  if (translator->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    installTranslator(translator);
  } else {
    delete translator;
    qWarning("Vordane : la traduction française de Qt (qtbase_fr.qm) n'a pas pu être chargée ; "
             "les textes propres à Qt restent en anglais.");
  }

  // The application's menu commands, bound by item name.
  const struct {
    const char *item;
    bool (App::*handler)();
  } commands[] = {
      {"FichierMiseenpage", &App::_FichierMiseenpage_Action},
      {"EditionPréférences", &App::_EditionPreferences_Action},
      {"AproposdVordane", &App::_AproposdVordane_Action},
      {"FileQuit", &App::_FileQuit_Action},
  };
  for (const auto &command : commands)
    connect(MenuBar1::instance()->item(QString::fromUtf8(command.item)), &QAction::triggered, this,
            [this, handler = command.handler] { (this->*handler)(); });
}

App::~App() = default;

QString App::ShortVersion() {
  return QStringLiteral(VORDANE_VERSION);
}

void App::Event_Open() {
  gardermiseenpage.clear();
  ps.reset(); // a new one is made when first needed
  readOrCreatePreferences(*this);
}

QPrinter &App::printer() {
  if (!ps)
    ps = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *ps;
}

bool App::_FichierMiseenpage_Action() {
  QPrinter &setup = printer();
  if (!gardermiseenpage.isEmpty())
    restorePageSetup(gardermiseenpage, setup);
  if (dialogs().pageSetupDialog(setup))
    gardermiseenpage = savePageSetup(setup);
  return true;
}

bool App::_EditionPreferences_Action() {
  showInFront(Pref_W::instance());
  return true;
}

bool App::_AproposdVordane_Action() {
  dialogs().showModal(About_W::instance());
  return true;
}

bool App::_FileQuit_Action() {
  if (Window1 *window = Window1::live()) {
    window->close();
  } else {
    // No evaluation window: its closing would only show the farewell
    // window again, so bring that one to the front.
    showInFront(Window2::instance());
  }
  return true;
}

void App::Quit(int code) {
  if (m_quitting)
    return;
  m_quitting = true;
  m_exitCode = code;
  QCoreApplication::exit(code);
}
