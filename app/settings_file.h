#pragma once
// The settings file object: comments are read once at start-up and each one is written the
// moment it is typed. Every write starts from the file as it is on disk, so comments another
// running copy wrote in the meantime are kept.

#include <QString>

#include <array>
#include <string>
#include <string_view>

namespace swatchcraft {

class SettingsFile {
 public:
  explicit SettingsFile(QString path) : path_(std::move(path)) {}
  const QString& Path() const { return path_; }

  // A missing or unreadable file reads as having no comments.
  std::array<std::string, 256> ReadComments() const;

  // Writes the comment of `index` atomically; false leaves the file as it was.
  bool WriteComment(int index, std::string_view text) const;

 private:
  QString path_;
};

}  // namespace swatchcraft
