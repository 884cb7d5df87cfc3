#pragma once
// The folders the file dialogs start in: the one last used for each kind of file, kept across
// runs in a small file of the program's own in the platform's configuration folder. Never in
// the comments file, which holds only comments.

#include <QString>

#include <utility>

namespace swatchcraft {

enum class FileKind { PaletteDll, PaletteFile, Picture };

// A file the open dialog chose: a palette DLL by the extension rule that opens it as one.
FileKind KindOfOpenedFile(const QString& path);

class RememberedFolders {
 public:
  // `path` is the file they are kept in.
  explicit RememberedFolders(QString path) : path_(std::move(path)) {}
  // `folders.ini` in QStandardPaths::AppConfigLocation.
  static QString DefaultPath();

  // The folder last used for `kind`, or else the one last used for the other kind of palette
  // (for pictures: palette files); empty when neither is known or still there.
  QString startFolder(FileKind kind) const;
  // Keeps the folder of `chosenFile` for `kind`. Remembering is a convenience: a file that
  // cannot be written loses nothing, so a failure is not reported.
  void Remember(FileKind kind, const QString& chosenFile) const;

 private:
  QString path_;
};

}  // namespace swatchcraft
