#include "app/settings_file.h"

#include "app/comments.h"
#include "app/file_io.h"

#include <QFileInfo>

namespace swatchcraft {

std::array<std::string, 256> SettingsFile::ReadComments() const {
  QString error;
  const auto bytes = IsExistingFile(path_) ? ReadWholeFile(path_, error) : std::nullopt;
  if (!bytes) return {};
  return LoadComments(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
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
