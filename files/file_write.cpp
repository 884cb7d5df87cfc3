// Atomic whole-file writing through QSaveFile. QSaveFile ignores a failed sync, a failed close
// and a failed copy of the old file's permissions, so each of those is done and checked here
// before commit(): the old file is replaced only by a new one that is wholly on disk. (Qt makes
// the new file with O_TMPFILE where it can, so an interrupted write leaves no name behind.)

#include "file_system.h"

#include "files/native_path.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace swatchcraft {
namespace {

using namespace filesystem;

constexpr const char* Writing = "cannot write file";

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// What stands at the destination now: nothing, or a regular file the user may write.
bool CheckDestination(const std::string& destination, const QString& path, std::optional<struct stat>& old,
                      FileError& error) {
  struct stat info {};
  if (::stat(destination.c_str(), &info) != 0) {
    if (errno != ENOENT) {
      error = SystemFailure(Writing, path, errno);
      return false;
    }
    struct stat folder {};
    if (::stat(FolderOf(destination).c_str(), &folder) != 0) {
      error = SystemFailure(Writing, path, errno);
      return false;
    }
    if (!S_ISDIR(folder.st_mode)) {
      error = SystemFailure(Writing, path, ENOTDIR);
      return false;
    }
    return true;
  }
  if (S_ISDIR(info.st_mode)) {
    error = SystemFailure(Writing, path, EISDIR);
    return false;
  }
  // Renaming over a device or a FIFO would replace it, not write into it.
  if (!S_ISREG(info.st_mode)) {
    error = NotRegular(Writing, path, info.st_mode);
    return false;
  }
  // A file the user may not write stays as it is, although its folder would allow a rename.
  if (::access(destination.c_str(), W_OK) != 0) {
    error = SystemFailure(Writing, path, errno);
    return false;
  }
  old = info;
  return true;
}

// QSaveFile copies the old file's permissions without checking; check them, and copy them
// again when that copy did not take. The owner is kept where the system lets us (root).
bool KeepMode(int fd, const struct stat& old) {
  struct stat now {};
  if (::fstat(fd, &now) != 0) return false;
  if (now.st_uid != old.st_uid || now.st_gid != old.st_gid) (void)!::fchown(fd, old.st_uid, old.st_gid);
  const mode_t wanted = old.st_mode & 07777;
  if ((now.st_mode & 07777) == wanted) return true;
  if (::fchmod(fd, wanted) != 0 || ::fstat(fd, &now) != 0) return false;
  if ((now.st_mode & 07777) == wanted) return true;
  errno = EPERM;
  return false;
}

// What close() reports for the new file, before the rename. QSaveFile closes its descriptor only
// after the rename, unchecked. Closing a duplicate runs the file system's flush, which is where
// a close reports a failed write (a network file system, FUSE), so its result is the close's.
bool CloseChecked(int fd) {
  const int duplicate = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  return duplicate >= 0 && ::close(duplicate) == 0;
}

bool SyncData(int fd) {
  int result;
  do result = ::fdatasync(fd);
  while (result != 0 && errno == EINTR);
  return result == 0;
}

void SyncFolder(const std::string& destination) {
  // Makes the rename itself durable; a folder that cannot be synced is not an error.
  const int dir = ::open(FolderOf(destination).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  (void)::fsync(dir);
  ::close(dir);
}

// The steps after QSaveFile has opened its temporary file; the caller cancels on failure.
bool WriteAndSync(QSaveFile& file, std::span<const std::uint8_t> bytes, const std::optional<struct stat>& old,
                  const QString& path, FileError& error) {
  const int fd = static_cast<int>(file.handle());
  if (old && !KeepMode(fd, *old)) {
    error = Failure(Writing, path,
                    QStringLiteral("the new file could not be given the old file's permissions: %1")
                        .arg(QString::fromLocal8Bit(std::strerror(errno))));
    return false;
  }
  const auto size = static_cast<qint64>(bytes.size());
  // QSaveFile::commit() does not see an error raised while flushing its buffer (a full disk):
  // flush first and check.
  errno = 0;
  if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size || !file.flush()) {
    // A write that stopped part way (a full disk, a file size limit) has no reason in Qt's text
    // ("Unknown error"); the system's is the failed call's.
    const int code = errno;
    error = code != 0 ? SystemFailure(Writing, path, code) : Failure(Writing, path, file.errorString());
    return false;
  }
  if (!SyncData(fd) || !CloseChecked(fd)) {
    error = SystemFailure(Writing, path, errno);
    return false;
  }
  return true;
}

}  // namespace

bool WriteWholeFile(const QString& path, std::span<const std::uint8_t> bytes, FileError& error,
                    const FileStamp* replacing) {
  const auto native = NativePath(path);
  if (!native) {
    error = Unnamable(Writing, path);
    return false;
  }
  std::string destination;
  if (!ResolveLinks(*native, destination)) {
    error = SystemFailure(Writing, path, errno);
    return false;
  }
  std::optional<struct stat> old;
  if (!CheckDestination(destination, path, old, error)) return false;
  const auto unchanged = [&] { return !replacing || StillSame(destination, *replacing); };
  if (!unchanged()) {
    error = Changed(path);
    return false;
  }
  // QSaveFile takes a QString and hands the system its UTF-8 form: a name that is not valid
  // UTF-8 would be written under another name.
  const QString qtName = QFile::decodeName(QByteArray::fromStdString(destination));
  if (QFile::encodeName(qtName).toStdString() != destination) {
    error = Failure(Writing, path, QStringLiteral("the name is not valid UTF-8, which the writer cannot use"));
    return false;
  }
  QSaveFile file(qtName);
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly)) {
    error = Failure(Writing, path, file.errorString());
    return false;
  }
  // On a failure the QSaveFile goes out of scope uncommitted, which removes its temporary file.
  if (!WriteAndSync(file, bytes, old, path, error)) return false;
  if (!unchanged()) {
    error = Changed(path);
    return false;
  }
  if (!file.commit()) {
    error = Failure(Writing, path, file.errorString());
    return false;
  }
  SyncFolder(destination);
  return true;
}

bool WriteWholeFile(const QString& path, std::string_view text, FileError& error, const FileStamp* replacing) {
  return WriteWholeFile(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), error,
                        replacing);
}

bool CreateEmptyFile(const QString& path, FileError& error) {
  const auto native = NativePath(path);
  if (!native) {
    error = Unnamable("cannot create file", path);
    return false;
  }
  std::string destination;
  if (!ResolveLinks(*native, destination)) {
    error = SystemFailure("cannot create file", path, errno);
    return false;
  }
  const int fd = ::open(destination.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0 || ::close(fd) != 0) {
    error = SystemFailure("cannot create file", path, errno);
    return false;
  }
  return true;
}

}  // namespace swatchcraft
