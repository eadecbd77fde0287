/*
 * Tests CachedPicture, given a file name and a function that returns the folder to read from. The
 * tests point that function at a temporary folder through g_folder and write JPEG pictures of
 * known sizes there. A picture once read is kept whatever later happens to the file or the folder.
 * A missing or unreadable file gives a null image and is read again on the next get(). The shipped
 * logos are checked only by their sizes.
 */
#include "shell/logos.h"
#include "testmain.h"

#include <QFile>
#include <QTemporaryDir>

namespace {
// Cleared, it gives no folder, and a picture that was never read stays null.
QString g_folder; // the folder the test pictures are read from
QString testFolder() {
  return g_folder;
}

void writePicture(const QString &path, QSize size, Qt::GlobalColor colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  // Only the sizes are compared later, so JPEG's lossy pixels do not matter.
  QVERIFY(image.save(path, "JPG"));
}
} // namespace

class TstLogos : public QObject {
  Q_OBJECT

private slots:
  void shippedPicturesHaveTheirSizes() {
    QCOMPARE(yuvologo().size(), QSize(81, 99));
    QCOMPARE(yuvologo25().size(), QSize(26, 32));
  }

  void firstReadIsKept() {
    QTemporaryDir dir;
    g_folder = dir.path();
    const QString path = dir.filePath("logo.jpg");
    writePicture(path, QSize(26, 32), Qt::blue);
    CachedPicture picture("logo.jpg", testFolder);
    QCOMPARE(picture.get().size(), QSize(26, 32));

    // Changed, then removed: the picture read first stays.
    QFile::remove(path);
    writePicture(path, QSize(10, 10), Qt::red);
    QCOMPARE(picture.get().size(), QSize(26, 32));
    QFile::remove(path);
    // Clearing the folder as well shows the kept picture no longer depends on the folder function.
    g_folder.clear();
    QCOMPARE(picture.get().size(), QSize(26, 32));
  }

  void missingFileIsTriedAgain() {
    QTemporaryDir dir;
    g_folder = dir.path();
    const QString path = dir.filePath("logo.jpg");
    CachedPicture picture("logo.jpg", testFolder);
    QVERIFY(picture.get().isNull());

    QFile broken(path);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("no picture here");
    broken.close();
    // A file that exists but is not a picture also gives a null image and is tried again.
    QVERIFY(picture.get().isNull());

    QFile::remove(path);
    writePicture(path, QSize(81, 99), Qt::green);
    QCOMPARE(picture.get().size(), QSize(81, 99));
  }

  void noFolderGivesNoPicture() {
    g_folder.clear();
    CachedPicture picture("yuvologo.jpg", testFolder);
    QVERIFY(picture.get().isNull());
  }
};

VORDANE_TEST_MAIN(TstLogos)
#include "tst_logos.moc"
