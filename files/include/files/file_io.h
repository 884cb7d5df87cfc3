#pragma once
// Whole-file reading and atomic whole-file writing, the one place the window and swatchcraft-cli
// touch palette files and the settings file. Only regular files are read or replaced (after
// following symbolic links); reads stop at the size limit; a write replaces the file only when
// every step, the sync to disk included, succeeded, and can be told to stop when the file is no
// longer the one read. Every failure comes back as a FileError: the path, then the reason.

#include "messages/message.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace swatchcraft {

// Palette files are handled in memory with 32-bit offsets: anything this large is refused.
constexpr std::int64_t LargestFileSize = (std::int64_t{1} << 31) - 1;

struct FileError {
  enum class Kind { System, Changed };
  Kind What = Kind::System;
  MessageId Action = MessageId::FileCannotOpen;  // FileCannotRead, FileCannotWrite, ...: %1 the path, %2 the reason
  QString Path;
  Message Reason;  // the system's text (AsIs), or ours where the system has none

  // The whole message, with the path as a window shows it: `cannot write file "PATH": REASON`,
  // or for Changed (Action FileChanged) `"PATH" REASON`.
  Message Said() const;
  // The same in English.
  QString Text() const;
  // The same with the path's own bytes, for a terminal.
  std::string NativeText() const;
};

// What a read saw of a file, to tell later whether the file is still that one. A file changed
// within the clock's resolution of the read may not show it in its times: for such a file the
// content's hash is kept and compared too.
struct FileStamp {
  std::uint64_t Device = 0;
  std::uint64_t Inode = 0;
  std::int64_t Size = 0;
  std::int64_t ModifiedNs = 0;
  std::int64_t ChangedNs = 0;
  bool Recent = false;
  std::uint64_t ContentHash = 0;  // meaningful when Recent
};

struct FileContent {
  std::vector<std::uint8_t> Bytes;
  FileStamp Stamp;
};

// A path that names something that exists and is not a folder (symbolic links followed).
bool IsExistingFile(const QString& path);

// The reader's check alone, for a caller that reads a file its own way: true when `path` names
// a regular file (links followed); else the message says what it is instead.
bool CheckRegularFile(const QString& path, FileError& error);

// Reads a whole regular file. A read during which the file changed is tried once more, then
// refused.
std::optional<FileContent> ReadWholeFile(const QString& path, FileError& error);

// Replaces the file's content atomically: a temporary file beside it, synced to disk, renamed
// over it. A symbolic link stays a link and its target is written (created when missing); an
// existing file keeps its permissions. With `replacing` (the stamp of a read), the write stops
// (Changed) unless the file is still the one that read saw. On failure the old file stays byte
// for byte and no temporary file is left.
bool WriteWholeFile(const QString& path, std::span<const std::uint8_t> bytes, FileError& error,
                    const FileStamp* replacing = nullptr);
bool WriteWholeFile(const QString& path, std::string_view text, FileError& error, const FileStamp* replacing = nullptr);

// Content made piece by piece, so that a large file is never held whole: each call gives the
// next piece, an empty one ends the file. Written as above, with the same guarantees.
using FilePieces = std::function<std::string_view()>;
bool WriteWholeFile(const QString& path, const FilePieces& next, FileError& error,
                    const FileStamp* replacing = nullptr);

// Creates an empty file where none exists (through a dangling link, its target).
bool CreateEmptyFile(const QString& path, FileError& error);

// The file a write to `path` lands on: symbolic links followed to the end, which need not exist.
// A loop is an error.
std::optional<QString> WriteDestination(const QString& path, FileError& error);

}  // namespace swatchcraft
