/*
 * Finds the Resources folder beside the executable's folder and loads the two logo pictures from
 * it on demand. Each picture uses its own function-local CachedPicture.
 */
#include "shell/logos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString resourcesFolder() {
  // The path is relative, "../Resources" from the executable's folder; absoluteFilePath() resolves
  // it when the folder exists.
  const QFileInfo folder(QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources"));
  return folder.isDir() ? folder.absoluteFilePath() : QString();
}

QImage CachedPicture::get() {
  if (m_picture.isNull()) {
    const QString folder = m_folder();
    // With no folder there is nothing to read, and the picture stays null.
    if (!folder.isEmpty())
      m_picture = QImage(QDir(folder).filePath(m_fileName));
  }
  return m_picture;
}

QImage yuvologo() {
  static CachedPicture picture(QStringLiteral("yuvologo.jpg"));
  return picture.get();
}

QImage yuvologo25() {
  static CachedPicture picture(QStringLiteral("yuvologo25.jpg"));
  return picture.get();
}
