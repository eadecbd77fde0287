#pragma once

#include <QApplication>
#include <QString>

#include <memory>

class QPrinter;

// The application object: lives from start-up to the end of the process and
// holds the page setup and the preference value.
class App : public QApplication {
  Q_OBJECT

public:
  App(int &argc, char **argv);
  ~App() override;

  static App *instance() { return static_cast<App *>(QCoreApplication::instance()); }

  QString gardermiseenpage; // the saved page setup (see pagesetup.h)
  QString majauto;          // "oui" or "non"

  // The application's printer setup, made at its first use (the page setup or
  // a print): making it reaches the print system.
  QPrinter &printer();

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
  std::unique_ptr<QPrinter> ps; // nullptr until printer() is first called
  bool m_quitting = false;
  int m_exitCode = 0;
};
