#pragma once
// Whole-file reading and atomic whole-file writing. Every failure comes back as a message that
// names the file and gives the system's reason.

#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace swatchcraft {

// Palette files are handled in memory with 32-bit offsets: anything this large is refused.
constexpr std::int64_t LargestFileSize = (std::int64_t{1} << 31) - 1;

// A path that names an existing file; a folder does not count.
bool IsExistingFile(const QString& path);

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const QString& path, QString& error);

// Replaces the file's content atomically: on failure the old content stays intact.
bool WriteWholeFile(const QString& path, std::span<const std::uint8_t> bytes, QString& error);
bool WriteWholeFile(const QString& path, std::string_view text, QString& error);

bool CreateEmptyFile(const QString& path, QString& error);

// Copies `source` over `target`, replacing it.
bool CopyFileOver(const QString& source, const QString& target, QString& error);

}  // namespace swatchcraft
