#include "app/settings_file.h"

#include "app/core_texts.h"

#include "comments/comments.h"
#include "files/file_io.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLockFile>
#include <QThread>

#include <cerrno>
#include <cstring>

namespace swatchcraft {
namespace {

// A write takes milliseconds; a copy that waits longer than this is blocked by a stuck one.
constexpr int LockWaitMs = 3000;
// A lock older than this whose holder no longer answers is taken over (a lock left by a copy
// that died is taken over at once: QLockFile checks whether its process still runs).
constexpr int StaleLockMs = 15000;

std::string_view AsText(const std::vector<std::uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// QLockFile::tryLock(timeout) waits ever longer between tries (0.1 s, 0.2 s, 0.4 s, ...), so a
// copy that types on would keep the lock from a waiting one; try every 10 ms instead. `code` is
// the system's error of the failed try: QLockFile keeps only its own kind of error.
bool TakeLock(QLockFile& lock, int& code) {
  const QDeadlineTimer deadline(LockWaitMs);
  for (;;) {
    errno = 0;
    if (lock.tryLock(0)) return true;
    code = errno;
    if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired()) return false;
    QThread::msleep(10);
  }
}

// Why the lock could not be taken: another copy holds it, or the system's reason for the lock
// file (a full disk, a read-only or missing folder), which is the settings file's too. The lock
// file is named only when the system gave no reason.
QString LockFailure(QLockFile::LockError error, int code) {
  if (error == QLockFile::LockFailedError)
    return QCoreApplication::translate("swatchcraft::SettingsFile",
                                       "another copy of Swatchcraft holds the settings file");
  if (code != 0 && code != EEXIST) return QString::fromLocal8Bit(std::strerror(code));
  if (error == QLockFile::PermissionError) return QString::fromLocal8Bit(std::strerror(EACCES));
  return QCoreApplication::translate("swatchcraft::SettingsFile", "the lock file beside it could not be made");
}

}  // namespace

std::array<std::string, 256> SettingsFile::ReadComments() const {
  FileError error;
  const auto file = IsExistingFile(path_) ? ReadWholeFile(path_, error) : std::nullopt;
  if (!file) return {};
  auto comments = LoadComments(AsText(file->Bytes));
  // Comments are UTF-8 in memory. A value in another encoding (an older ANSI file) is taken as
  // Latin-1, so showing it and storing it again keeps its letters instead of replacing them.
  for (auto& c : comments) {
    const QByteArray raw = QByteArray::fromStdString(c);
    if (QString::fromUtf8(raw).toUtf8() != raw) c = QString::fromLatin1(raw).toStdString();
  }
  return comments;
}

bool SettingsFile::WriteComment(int index, std::string_view text, QString& reason) const {
  FileError error;
  // The lock lies beside the file itself, so copies that reach it through different links share it.
  const auto destination = WriteDestination(path_, error);
  if (!destination) {
    reason = MessageText(error.Reason);
    return false;
  }
  QLockFile lock(*destination + QStringLiteral(".lock"));
  lock.setStaleLockTime(StaleLockMs);
  int code = 0;
  if (!TakeLock(lock, code)) {
    reason = LockFailure(lock.error(), code);
    return false;
  }
  std::optional<FileContent> current;
  if (IsExistingFile(path_)) {
    // A file that is there but cannot be read is not overwritten: its other contents would be lost.
    current = ReadWholeFile(path_, error);
    if (!current) {
      reason = MessageText(error.Reason);
      return false;
    }
  }
  const auto updated = WithComment(current ? AsText(current->Bytes) : std::string_view(), index, text);
  if (!updated) {
    reason = QCoreApplication::translate("swatchcraft::SettingsFile",
                                         "its text would not read back the same with this comment in it");
    return false;
  }
  if (!WriteWholeFile(path_, *updated, error, current ? &current->Stamp : nullptr)) {
    reason = error.What == FileError::Kind::Changed
                 ? QCoreApplication::translate("swatchcraft::SettingsFile",
                                               "another program changed it meanwhile; nothing was written")
                 : MessageText(error.Reason);
    return false;
  }
  return true;
}

}  // namespace swatchcraft
