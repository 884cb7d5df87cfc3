// Whole-file reading: regular files only, never more than the size limit, and never a copy of a
// file that changed while it was read.

#include "file_system.h"

#include "files/native_path.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace swatchcraft {
namespace {

using namespace filesystem;

// Closes a descriptor when it goes out of scope.
struct Descriptor {
  int Fd = -1;
  ~Descriptor() {
    if (Fd >= 0) ::close(Fd);
  }
};

enum class ReadOutcome { Done, Failed, Torn };

// One read: the kind and size are checked by name before the file is opened, so nothing that
// could block (a FIFO, a device) is ever opened; the opened file is checked again.
ReadOutcome ReadOnce(const std::string& native, const QString& path, FileContent& content, FileError& error) {
  struct stat info {};
  if (::stat(native.c_str(), &info) != 0) {
    error = SystemFailure(MessageId::FileCannotOpen, path, errno);
    return ReadOutcome::Failed;
  }
  if (S_ISDIR(info.st_mode)) {
    error = SystemFailure(MessageId::FileCannotRead, path, EISDIR);
    return ReadOutcome::Failed;
  }
  if (!S_ISREG(info.st_mode)) {
    error = NotRegular(MessageId::FileCannotOpen, path, info.st_mode);
    return ReadOutcome::Failed;
  }
  if (info.st_size > LargestFileSize) {
    error = TooLarge(MessageId::FileCannotRead, path);
    return ReadOutcome::Failed;
  }
  const std::int64_t started = NowNs();
  Descriptor file{::open(native.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
  if (file.Fd < 0) {
    error = SystemFailure(MessageId::FileCannotOpen, path, errno);
    return ReadOutcome::Failed;
  }
  if (::fstat(file.Fd, &info) != 0) {
    error = SystemFailure(MessageId::FileCannotRead, path, errno);
    return ReadOutcome::Failed;
  }
  if (!S_ISREG(info.st_mode)) return ReadOutcome::Torn;  // swapped for something else meanwhile
  if (info.st_size > LargestFileSize) {
    error = TooLarge(MessageId::FileCannotRead, path);
    return ReadOutcome::Failed;
  }
  // The content is checked as well only for a file changed within its file system's time step.
  struct statfs where {};
  const std::int64_t margin = RecentMarginNs(
      ::fstatfs(file.Fd, &where) == 0 ? TimeGrainOf(static_cast<std::uint64_t>(where.f_type)) : TimeGrain::Coarse);
  const FileStamp before = StampOf(info, started, margin);
  // One byte more than the size tells a file that grew; nothing past the limit is ever read.
  content.Bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
  const ssize_t got = ReadFull(file.Fd, content.Bytes);
  if (got < 0) {
    error = SystemFailure(MessageId::FileCannotRead, path, errno);
    return ReadOutcome::Failed;
  }
  content.Bytes.resize(static_cast<std::size_t>(got));
  if (got != info.st_size || ::fstat(file.Fd, &info) != 0) return ReadOutcome::Torn;
  content.Stamp = StampOf(info, started, margin);
  const FileStamp& after = content.Stamp;
  if (after.Size != before.Size || after.ModifiedNs != before.ModifiedNs || after.ChangedNs != before.ChangedNs)
    return ReadOutcome::Torn;
  if (after.Recent) {
    // Times that may not have moved: the file must still hold what was read.
    content.Stamp.ContentHash = ContentHash(content.Bytes);
    if (!StillSame(native, content.Stamp)) return ReadOutcome::Torn;
  }
  return ReadOutcome::Done;
}

}  // namespace

bool CheckRegularFile(const QString& path, FileError& error) {
  const auto native = NativePath(path);
  if (!native) {
    error = Unnamable(MessageId::FileCannotOpen, path);
    return false;
  }
  struct stat info {};
  if (::stat(native->c_str(), &info) != 0) {
    error = SystemFailure(MessageId::FileCannotOpen, path, errno);
    return false;
  }
  if (S_ISDIR(info.st_mode)) {
    error = SystemFailure(MessageId::FileCannotRead, path, EISDIR);
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    error = NotRegular(MessageId::FileCannotOpen, path, info.st_mode);
    return false;
  }
  return true;
}

std::optional<FileContent> ReadWholeFile(const QString& path, FileError& error) {
  const auto native = NativePath(path);
  if (!native) {
    error = Unnamable(MessageId::FileCannotOpen, path);
    return std::nullopt;
  }
  for (int attempt = 0; attempt < 2; ++attempt) {
    FileContent content;
    switch (ReadOnce(*native, path, content, error)) {
      case ReadOutcome::Done:
        return content;
      case ReadOutcome::Failed:
        return std::nullopt;
      case ReadOutcome::Torn:
        break;
    }
  }
  error = Failure(MessageId::FileCannotRead, path, Say(MessageId::ChangedWhileRead));
  return std::nullopt;
}

}  // namespace swatchcraft
