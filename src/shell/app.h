#pragma once

#include <QApplication>
#include <QString>

#include <memory>

class QPrinter;
class QTranslator;

// The application object: lives from start-up to the end of the process and
// holds the page setup and the preference value.
class App : public QApplication {
  Q_OBJECT

public:
  App(int &argc, char **argv);
  ~App() override;

  static App *instance() { return static_cast<App *>(QCoreApplication::instance()); }

  QString gardermiseenpage;     // the saved page setup (see pagesetup.h)
  std::unique_ptr<QPrinter> ps; // the application's printer setup
  QString majauto;              // "oui" or "non"

  static QString ShortVersion();

  // The Open step: runs once at start, before any user event.
  void Event_Open();

  bool _FichierMiseenpage_Action();
  bool _EditionPreferences_Action();
  bool _AproposdVordane_Action();
  bool _FileQuit_Action();

  // Ends the process with `code` once; later calls have no effect. Works
  // before the event loop runs too: main() then returns at once.
  void Quit(int code);
  bool quitting() const { return m_quitting; }
  int exitCode() const { return m_exitCode; }

private:
  bool m_quitting = false;
  int m_exitCode = 0;
};
