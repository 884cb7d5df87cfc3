#pragma once
// Colour comments in the settings file: INI text, section "Comments", one key per colour index.
// Pure functions over the file's text; the window reads and writes the file itself.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace swatchcraft {

inline constexpr const char* CommentsSection = "Comments";

// The key written for a colour index: two upper-case hexadecimal digits.
std::string CommentKey(int index);

// Comments of a settings text, key by key in file order, a later key for the same index
// replacing an earlier one. Keys that decode outside 0..255 are passed over.
std::array<std::string, 256> LoadComments(std::string_view iniText);

// The settings text with the comment of `index` set to `value`, everything else kept.
// None when the text cannot be taken apart or put together again.
std::optional<std::string> WithComment(std::string_view iniText, int index, std::string_view value);

}  // namespace swatchcraft
