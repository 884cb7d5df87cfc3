#pragma once
// Whole-file reading and atomic whole-file writing with the standard library and POSIX.
// Every failure comes back as a message that names the file and gives the system's reason.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace swatchcraft::cli {

// Offsets in a palette file are signed 32-bit: a file of 2 GiB or more is refused.
constexpr std::int64_t LargestFileSize = (std::int64_t{1} << 31) - 1;

// Reads the whole file; a folder, an unreadable file or one of 2 GiB or more gives none.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path, std::string& error);

// Writes a temporary file beside the target, flushes it to disk and renames it over the target,
// so a failed write leaves the old file intact. An existing target keeps its permissions, and a
// symbolic link keeps pointing at the file it names. Only regular files are replaced.
bool WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error);

// Writes all bytes to an open descriptor (standard output), retrying short writes.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes);

}  // namespace swatchcraft::cli
