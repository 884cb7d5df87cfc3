// Atomic whole-file writing: a temporary file beside the target, written, flushed and synced to
// disk, then renamed over the target. The temporary file has a short name of its own, so any
// name the file system allows can be written: an unnamed file (O_TMPFILE, which a killed write
// leaves nowhere) linked in as `.swc-XXXXXX` just before the rename, or, where the file system
// has no unnamed files, a file made under that name at once.

#include "file_system.h"

#include "files/native_path.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <utility>

namespace swatchcraft {
namespace {

using namespace filesystem;

constexpr MessageId Writing = MessageId::FileCannotWrite;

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

// The new file takes the old one's permissions (the umask may have narrowed them at creation)
// and, where the system lets us (root), its owner.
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

// What close() reports for the new file, checked before the rename: closing runs the file
// system's flush, which is where a close reports a failed write (a network file system, FUSE).
bool CloseChecked(int fd) { return ::close(fd) == 0; }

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

// `.swc-` and six letters or digits, drawn afresh for every try.
std::string TemporaryName(const std::string& folder) {
  static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char random[6] = {};
  if (::getrandom(random, sizeof random, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof random)) {
    // No entropy yet (early boot): the clock and the process tell names apart well enough, as
    // the name is only ever created exclusively.
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    auto mix = static_cast<std::uint64_t>(now.tv_nsec) ^ (static_cast<std::uint64_t>(::getpid()) << 32);
    for (auto& r : random)
      r = static_cast<unsigned char>((mix = mix * 6364136223846793005u + 1442695040888963407u) >> 56);
  }
  std::string name = folder == "/" ? "/.swc-" : folder + "/.swc-";
  for (unsigned char r : random) name += Letters[r % (sizeof Letters - 1)];
  return name;
}

// The new file while it is written: its descriptor and, once it has one, its name.
struct TemporaryFile {
  int Fd = -1;
  std::string Name;
  ~TemporaryFile() {
    if (Fd >= 0) ::close(Fd);
    if (!Name.empty()) ::unlink(Name.c_str());
  }
};

// An unnamed file in the folder where the file system makes one, else a new `.swc-XXXXXX`.
bool MakeTemporary(const std::string& folder, mode_t mode, TemporaryFile& file) {
  file.Fd = ::open(folder.c_str(), O_WRONLY | O_TMPFILE | O_CLOEXEC, mode);
  if (file.Fd >= 0) return true;
  // Only a file system without unnamed files goes on to a named one; any other failure is the reason.
  if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return false;
  for (int tries = 0; tries < 100; ++tries) {
    std::string name = TemporaryName(folder);
    file.Fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, mode);
    if (file.Fd >= 0) {
      file.Name = std::move(name);
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;  // errno is EEXIST
}

// Gives an unnamed file its `.swc-XXXXXX` name, which the rename then moves onto the target.
bool NameTemporary(const std::string& folder, TemporaryFile& file) {
  if (!file.Name.empty()) return true;
  const std::string self = "/proc/self/fd/" + std::to_string(file.Fd);
  for (int tries = 0; tries < 100; ++tries) {
    std::string name = TemporaryName(folder);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      file.Name = std::move(name);
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {  // the system took nothing and said no more: a full disk in all but name
      errno = ENOSPC;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool WriteWholeFile(const QString& path, std::span<const std::uint8_t> bytes, FileError& error,
                    const FileStamp* replacing) {
  bool given = false;
  return WriteWholeFile(
      path,
      [&]() -> std::string_view {
        if (std::exchange(given, true)) return {};
        return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
      },
      error, replacing);
}

bool WriteWholeFile(const QString& path, const FilePieces& next, FileError& error, const FileStamp* replacing) {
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
  const std::string folder = FolderOf(destination);
  const auto failed = [&] {
    error = SystemFailure(Writing, path, errno);
    return false;
  };
  // On any failure the temporary file goes out of scope: closed, and removed if it has a name.
  TemporaryFile file;
  if (!MakeTemporary(folder, old ? (old->st_mode & 0777) : 0666, file)) return failed();
  if (old && !KeepMode(file.Fd, *old)) {
    error =
        Failure(Writing, path, Say(MessageId::ModeNotKept, QString::fromLocal8Bit(std::strerror(errno)).toStdString()));
    return false;
  }
  for (std::string_view piece = next(); !piece.empty(); piece = next())
    if (!WriteAll(file.Fd, {reinterpret_cast<const std::uint8_t*>(piece.data()), piece.size()})) return failed();
  if (!SyncData(file.Fd) || !NameTemporary(folder, file)) return failed();
  const int fd = std::exchange(file.Fd, -1);
  if (!CloseChecked(fd)) return failed();
  if (!unchanged()) {
    error = Changed(path);
    return false;
  }
  if (::rename(file.Name.c_str(), destination.c_str()) != 0) return failed();
  file.Name.clear();  // it is the target now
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
    error = Unnamable(MessageId::FileCannotCreate, path);
    return false;
  }
  std::string destination;
  if (!ResolveLinks(*native, destination)) {
    error = SystemFailure(MessageId::FileCannotCreate, path, errno);
    return false;
  }
  const int fd = ::open(destination.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0 || ::close(fd) != 0) {
    error = SystemFailure(MessageId::FileCannotCreate, path, errno);
    return false;
  }
  return true;
}

}  // namespace swatchcraft
