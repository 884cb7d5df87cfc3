#pragma once
// The extension rule that decides how a file is opened.

#include <string_view>

namespace swatchcraft {

// The text from the last "." after the last path separator, the dot included; empty if none.
// Compared exactly with ".dll" and ".pal": other letter cases match neither.
constexpr std::string_view FileExtension(std::string_view path) {
  const auto separator = path.find_last_of("/");
  const auto dot = path.find_last_of('.');
  if (dot == std::string_view::npos) return {};
  if (separator != std::string_view::npos && dot < separator) return {};
  return path.substr(dot);
}

}  // namespace swatchcraft
