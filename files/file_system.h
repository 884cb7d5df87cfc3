#pragma once
// The system calls under the reader and the writer, shared by both; private to this library.

#include "files/file_io.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <string>

namespace swatchcraft::filesystem {

FileError Failure(MessageId action, const QString& path, Message reason);
FileError SystemFailure(MessageId action, const QString& path, int code);
// The system's words for `code`, as a reason.
Message SystemReason(int code);
FileError NotRegular(MessageId action, const QString& path, mode_t mode);
FileError Unnamable(MessageId action, const QString& path);
FileError TooLarge(MessageId action, const QString& path);
FileError Changed(const QString& path);

// Follows symbolic links from `native` to the name that is not one (which need not exist).
// Gives false with errno set (ELOOP for a loop).
bool ResolveLinks(const std::string& native, std::string& resolved);

// How finely a file system's times tell one write from the next. Fine: a local file system
// that keeps nanosecond times (ext2/3/4, XFS, Btrfs, tmpfs, F2FS, bcachefs, ZFS, overlayfs over
// them). Coarse: everything else, FAT and exFAT (2 s and 10 ms steps), HFS+ (1 s), network file
// systems (NFS, SMB, CIFS, 9P, Ceph, AFS: another machine's clock and caches), FUSE (whatever
// the program behind it does) and any type not known here.
enum class TimeGrain { Fine, Coarse };
TimeGrain TimeGrainOf(std::uint64_t fileSystemType);  // statfs's f_type

// How close to a read a file's times must be for the read to check its content too. Coarse:
// two seconds. Fine: two ticks of the kernel's coarse clock, which file times are taken from
// (a write within one tick of the one before may leave them as they were).
std::int64_t RecentMarginNs(TimeGrain grain);

// What a read of `info` sees now; Recent when its times lie within `recentMarginNs` of the read.
FileStamp StampOf(const struct stat& info, std::int64_t readStartNs, std::int64_t recentMarginNs);

// A hash of a file's bytes, fed in pieces that are whole 8-byte words but the last.
class ContentHasher {
 public:
  explicit ContentHasher(std::uint64_t size);
  void Add(std::span<const std::uint8_t> bytes);
  std::uint64_t Value() const { return hash_ ^ (hash_ >> 29); }

 private:
  std::uint64_t hash_;
};
std::uint64_t ContentHash(std::span<const std::uint8_t> bytes);

// Reads until `buffer` is full or the file ends; gives the bytes read, or -1 with errno set.
ssize_t ReadFull(int fd, std::span<std::uint8_t> buffer);

// True when the regular file at `native` is still the one `stamp` describes.
bool StillSame(const std::string& native, const FileStamp& stamp);

// The realtime clock in nanoseconds, the clock file times are set from.
std::int64_t NowNs();

}  // namespace swatchcraft::filesystem
