#include "app/remembered_folders.h"

#include "palette_formats/file_names.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace swatchcraft {
namespace {

QString Key(FileKind kind) {
  switch (kind) {
    case FileKind::PaletteDll:
      return QStringLiteral("Folders/PaletteDll");
    case FileKind::PaletteFile:
      return QStringLiteral("Folders/PaletteFile");
    case FileKind::Picture:
      return QStringLiteral("Folders/Picture");
  }
  return {};
}

// Where a dialog starts when its own kind has no folder yet: pictures often lie beside the
// palette files made from them.
FileKind Other(FileKind kind) {
  return kind == FileKind::PaletteDll    ? FileKind::PaletteFile
         : kind == FileKind::PaletteFile ? FileKind::PaletteDll
                                         : FileKind::PaletteFile;
}

}  // namespace

FileKind KindOfOpenedFile(const QString& path) {
  return FileExtension(path.toStdString()) == ".dll" ? FileKind::PaletteDll : FileKind::PaletteFile;
}

QString RememberedFolders::DefaultPath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
      .filePath(QStringLiteral("folders.ini"));
}

QString RememberedFolders::startFolder(FileKind kind) const {
  // Read afresh for every dialog: a second running copy may have moved on meanwhile.
  const QSettings store(path_, QSettings::IniFormat);
  for (FileKind which : {kind, Other(kind)}) {
    const QString folder = store.value(Key(which)).toString();
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
  }
  return {};
}

void RememberedFolders::Remember(FileKind kind, const QString& chosenFile) const {
  const QString folder = QFileInfo(chosenFile).absolutePath();
  // Without this test, a path whose folder does not exist would replace an entry that still works.
  if (!QFileInfo(folder).isDir()) return;
  QDir().mkpath(QFileInfo(path_).absolutePath());
  QSettings store(path_, QSettings::IniFormat);
  store.setValue(Key(kind), folder);
  store.sync();
}

}  // namespace swatchcraft
