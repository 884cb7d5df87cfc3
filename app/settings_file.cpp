#include "app/settings_file.h"

#include "comments/comments.h"
#include "files/file_io.h"

#include <QFileInfo>

namespace swatchcraft {

std::array<std::string, 256> SettingsFile::ReadComments() const {
  QString error;
  const auto bytes = IsExistingFile(path_) ? ReadWholeFile(path_, error) : std::nullopt;
  if (!bytes) return {};
  auto comments = LoadComments(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  // Comments are UTF-8 in memory. A value in another encoding (an older ANSI file) is taken as
  // Latin-1, so showing it and storing it again keeps its letters instead of replacing them.
  for (auto& c : comments) {
    const QByteArray raw = QByteArray::fromStdString(c);
    if (QString::fromUtf8(raw).toUtf8() != raw) c = QString::fromLatin1(raw).toStdString();
  }
  return comments;
}

bool SettingsFile::WriteComment(int index, std::string_view text) const {
  QString error;
  std::string current;
  if (QFileInfo::exists(path_)) {
    // A file that is there but cannot be read is not overwritten: its other contents would be lost.
    const auto bytes = ReadWholeFile(path_, error);
    if (!bytes) return false;
    current.assign(bytes->begin(), bytes->end());
  }
  const auto updated = WithComment(current, index, text);
  return updated && WriteWholeFile(path_, *updated, error);
}

}  // namespace swatchcraft
