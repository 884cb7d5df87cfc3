#pragma once
// File names as the system sees them: bytes. A QString path carries each byte that is not part
// of valid UTF-8 as the lone surrogate U+DC80..U+DCFF (the "surrogate escape"), so a name read
// from the command line reaches the system unchanged whatever its encoding.

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace swatchcraft {

// The name's bytes as a QString, without loss.
QString PathFromNative(std::string_view bytes);

// The bytes the system is given for `path`; none when it holds a character no file name can
// stand for (a lone surrogate that is not an escaped byte, a zero character).
std::optional<std::string> NativePath(const QString& path);

// The path for a message or the status bar: native separators, an escaped byte shown as U+FFFD.
QString DisplayPath(const QString& path);

}  // namespace swatchcraft
