#pragma once

#include <QString>

class App;

// The preference file: one line "recherchemaj;" followed by "oui" or "non",
// lying directly in the user's preferences folder.

// What a step on the preference file met. Every value but Ok stops the step
// and has its message for the user.
enum class PrefResult { Ok, NoFolder, WriteProtected, CannotCreate };

// The message shown for a failed step; empty for Ok.
QString prefMessage(PrefResult result);

// The value that the first line of the file gives, without its line end:
// "oui" unless the text before the first semicolon is "recherchemaj", then
// "oui" when the text after it (up to the next semicolon) is exactly "oui",
// else "non". Nothing is trimmed.
QString majautoFromFirstLine(const QString &firstLine);

// The user's preferences folder as an absolute path. When it does not exist,
// it and every missing folder above it are created with mode 0700; empty when
// the platform names none or a folder cannot be created.
QString preferencesFolder();

// The preference file's path in `folder`.
QString preferenceFilePath(const QString &folder);

// True when the file exists and its own write permission bits (owner, group
// and others) are all clear. Holds for root too, whom the system lets write.
bool isWriteProtected(const QString &path);

struct PrefRead {
  PrefResult result = PrefResult::Ok;
  QString majauto; // "oui" or "non" when result is Ok
};

// Reads the first line of the file in `folder` (empty: no folder), or creates
// the file holding "oui" when there is none. An existing file is never
// changed, and one that cannot be read gives "oui".
PrefRead readOrCreatePreferenceFile(const QString &folder);

// Replaces the file in `folder` (empty: no folder) by the one line with
// `majauto`. The file is written whole or not at all.
PrefResult savePreferenceFile(const QString &folder, const QString &majauto);

// The application's Open steps on the file: sets app.majauto, or shows the
// message and quits the application with status 0.
void readOrCreatePreferences(App &app);

// Saves `majauto` and, on success, stores it in app.majauto. On failure shows
// the message and answers false; the application keeps running, the file and
// app.majauto are left as they were.
bool savePreferences(App &app, const QString &majauto);
