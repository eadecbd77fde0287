#pragma once

#include <QImage>
#include <QString>

// The folder "Resources" in the parent of the executable's folder; empty when
// there is no such folder.
QString resourcesFolder();

// A picture read from one file of a folder and kept once it has been read:
// later calls touch no file. While it cannot be read, every call looks for it
// again.
class CachedPicture {
public:
  using Folder = QString (*)(); // the folder to read from, empty: none
  explicit CachedPicture(QString fileName, Folder folder = resourcesFolder)
      : m_fileName(std::move(fileName)), m_folder(folder) {}
  // The picture, or a null image when it cannot be had.
  QImage get();

private:
  QString m_fileName;
  Folder m_folder;
  QImage m_picture;
};

// The maker's logos, drawn at their natural size: the large one (about
// window) and the small one (footer of the evaluation window, printed page).
// A null image when the picture cannot be had; nothing is reported.
QImage yuvologo();
QImage yuvologo25();
