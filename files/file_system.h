#pragma once
// The system calls under the reader and the writer, shared by both; private to this library.

#include "files/file_io.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <string>

namespace swatchcraft::filesystem {

FileError Failure(const char* action, const QString& path, const QString& reason);
FileError SystemFailure(const char* action, const QString& path, int code);
FileError NotRegular(const char* action, const QString& path, mode_t mode);
FileError Unnamable(const char* action, const QString& path);
FileError TooLarge(const char* action, const QString& path);
FileError Changed(const QString& path);

// Follows symbolic links from `native` to the name that is not one (which need not exist).
// Gives false with errno set (ELOOP for a loop).
bool ResolveLinks(const std::string& native, std::string& resolved);

// What a read of `info` sees now; `contentHash` is kept for a file changed just before.
FileStamp StampOf(const struct stat& info, std::int64_t readStartNs);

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
