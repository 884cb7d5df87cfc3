#include "cli/file_walk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <thread>
#include <utility>

#include "cli/ordered_pool.h"
#include "files/file_io.h"
#include "palette_dll/dll_layout.h"

namespace swatchcraft::cli {

int DefaultJobs() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

namespace {

using FileId = std::pair<dev_t, ino_t>;

std::string Join(const std::string& folder, const std::string& name) {
  return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

std::optional<std::string> RealPath(const std::string& path) {
  char* real = ::realpath(path.c_str(), nullptr);
  if (!real) return std::nullopt;
  std::string out(real);
  std::free(real);
  return out;
}

bool Inside(const std::string& real, const std::string& root) {
  if (root == "/") return true;
  return real.starts_with(root) && (real.size() == root.size() || real[root.size()] == '/');
}

class Walk {
 public:
  Walk(std::string root, std::vector<WorkItem>& items, std::map<FileId, std::string>& files)
      : root_(std::move(root)), items_(items), files_(files) {}

  void Folder(const std::string& path, const struct stat& info) {
    if (!folders_.insert({info.st_dev, info.st_ino}).second) {
      Skip(path, "a folder already walked (a loop of symbolic links), not walked again");
      return;
    }
    DIR* dir = ::opendir(path.c_str());
    if (!dir) {
      items_.push_back(
          {WorkItem::Kind::Failed, path, "cannot read folder " + Quoted(path) + ": " + std::strerror(errno)});
      return;
    }
    std::vector<std::string> names;
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    const int readError = errno;
    ::closedir(dir);
    if (readError != 0)
      items_.push_back(
          {WorkItem::Kind::Failed, path, "cannot read folder " + Quoted(path) + ": " + std::strerror(readError)});
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) Entry(Join(path, name));
  }

 private:
  void Skip(const std::string& path, std::string why) {
    items_.push_back({WorkItem::Kind::Skipped, path, Quoted(path) + ": " + std::move(why)});
  }

  void Entry(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
      items_.push_back({WorkItem::Kind::Failed, path, "cannot open " + Quoted(path) + ": " + std::strerror(errno)});
      return;
    }
    if (S_ISLNK(info.st_mode)) {
      const auto real = RealPath(path);
      if (!real) {
        Skip(path, errno == ELOOP    ? "a loop of symbolic links, not followed"
                   : errno == ENOENT ? "a symbolic link to nothing, not followed"
                                     : std::string("a symbolic link that cannot be followed: ") + std::strerror(errno));
        return;
      }
      if (!Inside(*real, root_)) {
        Skip(path, "a symbolic link out of the folder walked, not followed");
        return;
      }
      if (::stat(path.c_str(), &info) != 0) {
        Skip(path, std::string("a symbolic link that cannot be followed: ") + std::strerror(errno));
        return;
      }
    }
    if (S_ISDIR(info.st_mode)) {
      Folder(path, info);
    } else if (!S_ISREG(info.st_mode)) {
      Skip(path, "not a regular file");
    } else if (const auto [at, added] = files_.emplace(FileId{info.st_dev, info.st_ino}, path); !added) {
      Skip(path, "the same file as " + Quoted(at->second) + ", listed before");
    } else {
      items_.push_back({WorkItem::Kind::Found, path, {}});
    }
  }

  std::string root_;
  std::vector<WorkItem>& items_;
  std::map<FileId, std::string>& files_;
  std::set<FileId> folders_;
};

}  // namespace

std::vector<WorkItem> WorkItems(const std::vector<std::string>& arguments, bool recursive) {
  std::vector<WorkItem> items;
  std::map<FileId, std::string> files;  // a file reached twice by walks is worked on once
  for (const std::string& argument : arguments) {
    struct stat info {};
    if (::stat(argument.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
      items.push_back({WorkItem::Kind::Given, argument, {}});
      continue;
    }
    if (!recursive) {
      items.push_back(
          {WorkItem::Kind::Failed, argument, Quoted(argument) + " is a folder; -r works on the files in it"});
      continue;
    }
    const auto root = RealPath(argument);
    if (!root) {
      items.push_back(
          {WorkItem::Kind::Failed, argument, "cannot open " + Quoted(argument) + ": " + std::strerror(errno)});
      continue;
    }
    Walk(*root, items, files).Folder(argument, info);
  }
  return items;
}

bool HoldsPaletteDll(const std::string& path, std::string& error) {
  // Non-blocking, so that a file swapped for a FIFO after the walk looked at it cannot hang us.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    error = "cannot open file " + Quoted(path) + ": " + std::strerror(errno);
    return false;
  }
  struct stat info {};
  bool found = false;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return false;
  }
  // A file past the size limit is never read as a palette DLL, so it is not one here either, and
  // a walk over large videos does not read them through.
  if (info.st_size > LargestFileSize) {
    ::close(fd);
    return false;
  }
  if (info.st_size == KnownDllSize) {
    ::close(fd);
    return true;
  }
  constexpr std::size_t Piece = 1 << 20;
  constexpr std::size_t Keep = PaletteSignature.size() - 1;  // a signature across two pieces
  // No larger than the file: a walk over small files touches no more memory than they hold.
  const std::size_t piece = std::min<std::size_t>(Piece, static_cast<std::size_t>(std::max<off_t>(info.st_size, 1)));
  std::vector<char> buffer(piece + Keep);
  std::size_t kept = 0;
  for (;;) {
    const ssize_t got = ::read(fd, buffer.data() + kept, piece);
    if (got < 0) {
      if (errno == EINTR) continue;
      error = "cannot read file " + Quoted(path) + ": " + std::strerror(errno);
      break;
    }
    if (got == 0) break;
    const std::size_t have = kept + static_cast<std::size_t>(got);
    if (::memmem(buffer.data(), have, PaletteSignature.data(), PaletteSignature.size())) {
      found = true;
      break;
    }
    kept = std::min(Keep, have);
    std::memmove(buffer.data(), buffer.data() + have - kept, kept);
  }
  ::close(fd);
  return found;
}

}  // namespace swatchcraft::cli
