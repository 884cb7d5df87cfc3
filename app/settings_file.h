#pragma once
// The settings file object: comments are read once at start-up and each one is written the
// moment it is typed. Every write starts from the file as it is on disk, under a lock that
// running copies share, so comments another copy writes at the same time are kept.

#include <QString>

#include <array>
#include <string>
#include <string_view>

namespace swatchcraft {

class SettingsFile {
 public:
  explicit SettingsFile(QString path) : path_(std::move(path)) {}
  const QString& Path() const { return path_; }

  // A missing or unreadable file, or one that is not a regular file, reads as no comments.
  std::array<std::string, 256> ReadComments() const;

  // Writes the comment of `index` atomically; false leaves the file as it was and gives the
  // reason.
  bool WriteComment(int index, std::string_view text, QString& reason) const;

 private:
  QString path_;
};

}  // namespace swatchcraft
