#include "cli/posix_files.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace swatchcraft::cli {
namespace {

std::string Failure(const char* what, const std::string& path, const std::string& reason) {
  return std::string(what) + " \"" + path + "\": " + reason;
}

std::string TooLarge() { return "the file is 2 GiB or larger; palette files must be smaller"; }

// Closes a descriptor when it goes out of scope, unless released.
struct Descriptor {
  int Fd = -1;
  ~Descriptor() {
    if (Fd >= 0) ::close(Fd);
  }
  int Release() { return std::exchange(Fd, -1); }
};

// The file a write lands on: the target of a symbolic link, else the path itself.
std::string WriteDestination(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (!resolved) return path;  // a dangling link: replace the link itself
  std::string result(resolved);
  std::free(resolved);
  return result;
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path, std::string& error) {
  Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (file.Fd < 0) {
    error = Failure("cannot open file", path, std::strerror(errno));
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(file.Fd, &info) != 0) {
    error = Failure("cannot read file", path, std::strerror(errno));
    return std::nullopt;
  }
  if (S_ISDIR(info.st_mode)) {
    error = Failure("cannot read file", path, std::strerror(EISDIR));
    return std::nullopt;
  }
  if (S_ISREG(info.st_mode) && info.st_size > LargestFileSize) {
    error = Failure("cannot read file", path, TooLarge());
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes;
  if (S_ISREG(info.st_mode)) bytes.reserve(static_cast<std::size_t>(info.st_size));
  std::uint8_t chunk[65536];
  for (;;) {
    const ssize_t got = ::read(file.Fd, chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR) continue;
      error = Failure("cannot read file", path, std::strerror(errno));
      return std::nullopt;
    }
    if (got == 0) break;
    // Pipes and growing files have no size up front: the limit holds for what arrives.
    if (static_cast<std::int64_t>(bytes.size()) + got > LargestFileSize) {
      error = Failure("cannot read file", path, TooLarge());
      return std::nullopt;
    }
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  return bytes;
}

bool WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error) {
  const std::string target = WriteDestination(path);
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) {
    error = Failure("cannot write file", path, std::strerror(EISDIR));
    return false;
  }
  // Renaming over a device or a pipe would replace it, not write into it.
  if (exists && !S_ISREG(old.st_mode)) {
    error = Failure("cannot write file", path, "not a regular file");
    return false;
  }
  // A file the user may not write stays as it is, as it would in the window, although the
  // folder would let a rename replace it.
  if (exists && ::access(target.c_str(), W_OK) != 0) {
    error = Failure("cannot write file", path, std::strerror(errno));
    return false;
  }

  const std::string folder = FolderOf(target);
  const std::string name = target.substr(target.find_last_of('/') + 1);
  std::string temporary = folder + "/." + name + ".swatchcraft-XXXXXX";
  Descriptor file{::mkstemp(temporary.data())};
  if (file.Fd < 0) {
    error = Failure("cannot write file", path, std::strerror(errno));
    return false;
  }
  const auto fail = [&](int code) {
    error = Failure("cannot write file", path, std::strerror(code));
    ::close(file.Release());
    ::unlink(temporary.c_str());
    return false;
  };
  if (exists) {
    (void)!::fchown(file.Fd, old.st_uid, old.st_gid);  // best effort: only root may give files away
    if (::fchmod(file.Fd, old.st_mode & 07777) != 0) return fail(errno);
  } else if (::fchmod(file.Fd, NewFileMode()) != 0) {
    return fail(errno);
  }
  if (!WriteAll(file.Fd, bytes) || ::fsync(file.Fd) != 0) return fail(errno);
  if (::close(file.Release()) != 0) {
    const int code = errno;
    ::unlink(temporary.c_str());
    error = Failure("cannot write file", path, std::strerror(code));
    return false;
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    const int code = errno;
    ::unlink(temporary.c_str());
    error = Failure("cannot write file", path, std::strerror(code));
    return false;
  }
  // Make the rename itself durable; a folder that cannot be synced is not an error.
  Descriptor dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (dir.Fd >= 0) (void)::fsync(dir.Fd);
  return true;
}

}  // namespace swatchcraft::cli
