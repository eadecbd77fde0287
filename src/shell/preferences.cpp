#include "shell/preferences.h"

#include "shell/app.h"
#include "toolkit/seams.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

namespace {

const QString kKey = QStringLiteral("recherchemaj");
const QString kOui = QStringLiteral("oui");
const QString kNon = QStringLiteral("non");

// Writes the one line through a temporary file that replaces the old one
// only once fully written.
bool writePreferenceLine(const QString &path, const QString &majauto) {
  QSaveFile file(path);
  // A folder the user may not write into still lets a writable file be
  // replaced in place.
  file.setDirectWriteFallback(true);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
    return false;
  const QByteArray line = (kKey + u';' + majauto + u'\n').toUtf8();
  if (file.write(line) != line.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

// Makes the missing folders of `path`, from the first missing one down, each
// for its owner only from its creation; folders that exist are left as they
// are. False when one of them cannot be made.
bool makeOwnerOnlyPath(const QString &path) {
  QStringList missing;
  QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  while (!QFileInfo::exists(folder)) {
    missing.prepend(folder);
    const QString parent = QFileInfo(folder).path();
    if (parent == folder)
      break;
    folder = parent;
  }
  const QFileDevice::Permissions ownerOnly =
      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
  for (const QString &made : std::as_const(missing)) {
    // Another process may have made it meanwhile: it is then used as it is.
    if (!QDir().mkdir(made, ownerOnly) && !QFileInfo(made).isDir())
      return false;
  }
  return true;
}

} // namespace

QString prefMessage(PrefResult result) {
  switch (result) {
  case PrefResult::Ok:
    break;
  case PrefResult::NoFolder:
    return QStringLiteral("Il n'y a pas de dossier de préférences sur cette machine");
  case PrefResult::WriteProtected:
    return QStringLiteral("Vordane ne peut fonctionner sur un disque protégé en écriture");
  case PrefResult::CannotCreate:
    return QStringLiteral("Vordane ne peut pas fonctionner sur ce disque car le fichier de "
                          "préférence ne peut être créé.");
  }
  return {};
}

QString majautoFromFirstLine(const QString &firstLine) {
  const qsizetype first = firstLine.indexOf(u';');
  if (firstLine.left(first < 0 ? firstLine.size() : first) != kKey)
    return kOui;
  if (first < 0)
    return kNon;
  const qsizetype next = firstLine.indexOf(u';', first + 1);
  const QString value = firstLine.mid(first + 1, next < 0 ? -1 : next - first - 1);
  return value == kOui ? kOui : kNon;
}

QString preferencesFolder() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (folder.isEmpty())
    return {};
  // A new account has no configuration folder yet: it is made on demand,
  // readable by its owner only.
  if (!makeOwnerOnlyPath(folder))
    return {};
  const QFileInfo info(folder);
  return info.isDir() ? info.absoluteFilePath() : QString();
}

QString preferenceFilePath(const QString &folder) {
  return folder + u'/' + QStringLiteral("vordane.pref");
}

bool isWriteProtected(const QString &path) {
  const QFileInfo info(path);
  if (!info.exists())
    return false;
  constexpr QFileDevice::Permissions writeBits =
      QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
  return (info.permissions() & writeBits) == 0;
}

PrefRead readOrCreatePreferenceFile(const QString &folder) {
  if (folder.isEmpty())
    return {PrefResult::NoFolder, {}};
  const QString path = preferenceFilePath(folder);
  if (isWriteProtected(path))
    return {PrefResult::WriteProtected, {}};

  if (QFileInfo::exists(path)) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
      return {PrefResult::Ok, kOui};
    QTextStream in(&file);
    return {PrefResult::Ok, majautoFromFirstLine(in.readLine())};
  }

  if (!writePreferenceLine(path, kOui))
    return {PrefResult::CannotCreate, {}};
  return {PrefResult::Ok, kOui};
}

PrefResult savePreferenceFile(const QString &folder, const QString &majauto) {
  if (folder.isEmpty())
    return PrefResult::NoFolder;
  const QString path = preferenceFilePath(folder);
  if (isWriteProtected(path))
    return PrefResult::WriteProtected;
  if (!writePreferenceLine(path, majauto))
    return PrefResult::CannotCreate;
  return PrefResult::Ok;
}

void readOrCreatePreferences(App &app) {
  const PrefRead read = readOrCreatePreferenceFile(preferencesFolder());
  if (read.result != PrefResult::Ok) {
    dialogs().messageBox(prefMessage(read.result));
    app.Quit(0);
    return;
  }
  app.majauto = read.majauto;
}

bool savePreferences(App &app, const QString &majauto) {
  const PrefResult result = savePreferenceFile(preferencesFolder(), majauto);
  if (result != PrefResult::Ok) {
    dialogs().messageBox(prefMessage(result));
    return false;
  }
  app.majauto = majauto;
  return true;
}
