#include "file_system.h"

#include "files/native_path.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace swatchcraft {

Message FileError::Said() const {
  return Say(Action, Say(MessageId::QuotedPath, DisplayPath(Path).toStdString()), Reason);
}

QString FileError::Text() const { return QString::fromStdString(EnglishText(Said())); }

std::string FileError::NativeText() const {
  return EnglishText(Say(Action, "\"" + NativePath(Path).value_or(DisplayPath(Path).toStdString()) + "\"", Reason));
}

namespace filesystem {

FileError Failure(MessageId action, const QString& path, Message reason) {
  return {FileError::Kind::System, action, path, std::move(reason)};
}

Message SystemReason(int code) {
  return Say(MessageId::AsIs, QString::fromLocal8Bit(std::strerror(code)).toStdString());
}

FileError SystemFailure(MessageId action, const QString& path, int code) {
  return Failure(action, path, SystemReason(code));
}

FileError NotRegular(MessageId action, const QString& path, mode_t mode) {
  const MessageId what = S_ISFIFO(mode)   ? MessageId::AFifo
                         : S_ISCHR(mode)  ? MessageId::ACharacterDevice
                         : S_ISBLK(mode)  ? MessageId::ABlockDevice
                         : S_ISSOCK(mode) ? MessageId::ASocket
                                          : MessageId::OfAnotherKind;
  return Failure(action, path, Say(MessageId::NotRegularFile, what));
}

FileError Unnamable(MessageId action, const QString& path) {
  return Failure(action, path, Say(MessageId::NameNotRepresentable));
}

FileError TooLarge(MessageId action, const QString& path) {
  return Failure(action, path, Say(MessageId::FileTooLarge));
}

FileError Changed(const QString& path) {
  return {FileError::Kind::Changed, MessageId::FileChanged, path, Say(MessageId::ChangedSinceRead)};
}

// Only the last name of the path is resolved here; links among its folders are followed by the
// system calls themselves. `resolved` is set only on success.
bool ResolveLinks(const std::string& native, std::string& resolved) {
  std::string path = native;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
      if (errno != ENOENT) return false;
      resolved = path;  // a name still to be made (the end of a dangling link)
      return true;
    }
    if (!S_ISLNK(info.st_mode)) {
      resolved = path;
      return true;
    }
    char target[PATH_MAX];
    const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
    if (length < 0) return false;
    // readlink() cuts a long target without telling, so a completely filled buffer is taken as cut
    // off.
    if (length == static_cast<ssize_t>(sizeof target)) {
      errno = ENAMETOOLONG;
      return false;
    }
    std::string next(target, static_cast<std::size_t>(length));
    // A relative target counts from the link's own folder: "/a/link" holding "b/c" becomes
    // "/a/b/c". A link named without a slash needs no prefix.
    if (next.empty() || next[0] != '/') {
      const auto slash = path.find_last_of('/');
      if (slash != std::string::npos) next = path.substr(0, slash + 1) + next;
    }
    path = std::move(next);
  }
  // Forty links were followed without reaching an end, which is how a loop shows itself.
  errno = ELOOP;
  return false;
}

std::int64_t NowNs() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return std::int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
}

TimeGrain TimeGrainOf(std::uint64_t fileSystemType) {
  switch (fileSystemType) {
    case 0xEF53:      // ext2, ext3, ext4
    case 0x58465342:  // XFS
    case 0x9123683E:  // Btrfs
    case 0x01021994:  // tmpfs
    case 0x858458F6:  // ramfs
    case 0xF2F52010:  // F2FS
    case 0xCA451A4E:  // bcachefs
    case 0x2FC12FC1:  // ZFS
    case 0x794C7630:  // overlayfs: the times of the local layers beneath
      return TimeGrain::Fine;
    default:
      return TimeGrain::Coarse;
  }
}

std::int64_t RecentMarginNs(TimeGrain grain) {
  // Coarse: FAT's two-second steps, and a network file system's clock may be off by a little.
  if (grain == TimeGrain::Coarse) return std::int64_t{2} * 1000000000;
  timespec tick{};
  std::int64_t tickNs = 10000000;  // the longest tick Linux has (100 Hz), should the clock not say
  if (::clock_getres(CLOCK_REALTIME_COARSE, &tick) == 0 && (tick.tv_sec > 0 || tick.tv_nsec > 0))
    tickNs = std::int64_t{tick.tv_sec} * 1000000000 + tick.tv_nsec;
  return 2 * tickNs;
}

FileStamp StampOf(const struct stat& info, std::int64_t readStartNs, std::int64_t recentMarginNs) {
  FileStamp stamp;
  stamp.Device = info.st_dev;
  stamp.Inode = info.st_ino;
  stamp.Size = info.st_size;
  stamp.ModifiedNs = std::int64_t{info.st_mtim.tv_sec} * 1000000000 + info.st_mtim.tv_nsec;
  stamp.ChangedNs = std::int64_t{info.st_ctim.tv_sec} * 1000000000 + info.st_ctim.tv_nsec;
  // A write within the margin of the read may leave the times as they were.
  stamp.Recent = stamp.ModifiedNs >= readStartNs - recentMarginNs || stamp.ChangedNs >= readStartNs - recentMarginNs;
  return stamp;
}

// The length seeds the hash, so it must be known before the first byte is added.
ContentHasher::ContentHasher(std::uint64_t size) : hash_(0x9E3779B97F4A7C15ull ^ size) {}

void ContentHasher::Add(std::span<const std::uint8_t> bytes) {
  // 64-bit multiply-mix over 8-byte words: fast enough to run twice over any palette file.
  std::size_t i = 0;
  // Twenty bytes make two words and four single bytes. A piece that isn't a multiple of 8 long,
  // followed by another, would send its tail through the byte loop and give a different hash than
  // one pass over the same content.
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t word;
    // memcpy reads the word from any alignment. The value follows the machine's byte order.
    std::memcpy(&word, bytes.data() + i, 8);
    hash_ = (hash_ ^ word) * 0xFF51AFD7ED558CCDull;
    hash_ ^= hash_ >> 32;
  }
  for (; i < bytes.size(); ++i) hash_ = (hash_ ^ bytes[i]) * 0xC4CEB9FE1A85EC53ull;
}

std::uint64_t ContentHash(std::span<const std::uint8_t> bytes) {
  ContentHasher hasher(bytes.size());
  hasher.Add(bytes);
  return hasher.Value();
}

// read() may return less than asked for, so only a count short of the buffer size means the end of
// the file. An error after some bytes gives -1 and drops the count.
ssize_t ReadFull(int fd, std::span<std::uint8_t> buffer) {
  std::size_t done = 0;
  while (done < buffer.size()) {
    const ssize_t got = ::read(fd, buffer.data() + done, buffer.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return static_cast<ssize_t>(done);
}

namespace {

// The hash of what the file holds now, read in chunks that are whole words but the last;
// none when it cannot be read or its length differs from `size`.
std::optional<std::uint64_t> HashOfFile(const std::string& native, std::int64_t size) {
  // O_NONBLOCK keeps the open from waiting if a FIFO has taken the file's place.
  const int fd = ::open(native.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  ContentHasher hasher(static_cast<std::uint64_t>(size));
  // One MiB is a multiple of 8 and ReadFull fills it except at the end, which keeps the hash equal
  // to ContentHash over the whole content.
  std::vector<std::uint8_t> chunk(std::size_t{1} << 20);
  std::int64_t done = 0;
  for (;;) {
    const ssize_t got = ReadFull(fd, chunk);
    // -1 can't equal a file's size, so a read error ends as "no hash" below.
    if (got < 0) done = -1;
    // Stops soon after a growing file passes the expected size instead of following it to its end.
    if (got <= 0 || done > size) break;
    hasher.Add(std::span(chunk.data(), static_cast<std::size_t>(got)));
    done += got;
  }
  ::close(fd);
  if (done != size) return std::nullopt;
  return hasher.Value();
}

}  // namespace

bool StillSame(const std::string& native, const FileStamp& stamp) {
  struct stat info {};
  if (::stat(native.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  const FileStamp now = StampOf(info, 0, 0);
  if (now.Device != stamp.Device || now.Inode != stamp.Inode || now.Size != stamp.Size ||
      now.ModifiedNs != stamp.ModifiedNs || now.ChangedNs != stamp.ChangedNs)
    return false;
  if (!stamp.Recent) return true;
  return HashOfFile(native, stamp.Size) == stamp.ContentHash;
}

}  // namespace filesystem

bool IsExistingFile(const QString& path) {
  const auto native = NativePath(path);
  struct stat info {};
  // stat() follows links, so a dangling link gives false, while a device or FIFO gives true.
  return native && !native->empty() && ::stat(native->c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

std::optional<QString> WriteDestination(const QString& path, FileError& error) {
  const auto native = NativePath(path);
  if (!native) {
    error = filesystem::Unnamable(MessageId::FileCannotWrite, path);
    return std::nullopt;
  }
  std::string resolved;
  if (!filesystem::ResolveLinks(*native, resolved)) {
    error = filesystem::SystemFailure(MessageId::FileCannotWrite, path, errno);
    return std::nullopt;
  }
  return PathFromNative(resolved);
}

}  // namespace swatchcraft
