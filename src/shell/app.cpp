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
#include <QThreadPool>
#include <QTranslator>

#include <mutex>

namespace {

// Qt's own texts in French. The translation is read the first time Qt asks
// for one of them (a dialog, a context menu), which starting the program does
// not do. Where it cannot be read, Qt's texts stay as they are.
class QtTranslation : public QTranslator {
public:
  explicit QtTranslation(QObject *parent) : QTranslator(parent) {}

  bool isEmpty() const override { return false; }

  QString translate(const char *context, const char *sourceText, const char *disambiguation,
                    int n) const override {
    // Qt asks for the writing direction as soon as a translation is
    // installed. French runs from left to right, which no translation says
    // just as well.
    if (qstrcmp(context, "QGuiApplication") == 0 && qstrcmp(sourceText, "QT_LAYOUT_DIRECTION") == 0)
      return QString();
    std::call_once(m_read, [this] {
      (void)m_file.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    });
    return m_file.translate(context, sourceText, disambiguation, n);
  }

private:
  mutable std::once_flag m_read;
  mutable QTranslator m_file;
};

} // namespace

App::App(int &argc, char **argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Vordane"));
  setApplicationVersion(QStringLiteral(VORDANE_VERSION));
  setQuitOnLastWindowClosed(false);
  // The program runs on one thread; Qt's painting needs no worker per core
  // to scale the few frames it draws (each idle worker holds memory).
  QThreadPool::globalInstance()->setMaxThreadCount(1);

  // The "System" font of the designs: a sans serif with the metrics of the
  // usual desktop fonts, so that the designed widths hold. Where it is not
  // installed, the font configuration gives its nearest match.
  QFont font = QApplication::font();
  font.setFamily(QStringLiteral("Liberation Sans"));
  setFont(font);

  // French everywhere, Qt's own dialogs included.
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  installTranslator(new QtTranslation(this));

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
