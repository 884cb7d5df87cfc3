#pragma once
// Field splitting and the text-to-number conversions shared by the JASC-PAL reader,
// the clipboard record and the comment keys.

#include <cstdint>
#include <optional>
#include <string_view>

namespace swatchcraft {

// Field n (counted from 1) of s, where every single occurrence of a character of `delims`
// ends the current field. Two delimiters in a row enclose an empty field; fewer than n - 1
// delimiters give the empty string. The result views into s.
std::string_view DelimitedField(int n, std::string_view s, std::string_view delims);

// A JASC-PAL colour field, read as a whole: optional "+" or "-", then decimal digits, or
// hexadecimal digits after "$", "x" or "0x". Decimal outside the signed 32-bit range,
// anything else, or an empty field give 0. Hexadecimal is read to the full 32 bits.
std::int32_t JascFieldToInt(std::string_view field);

// A clipboard record field: blanks at the start skipped, one sign, then decimal digits
// (0..4294967295 exactly; -2147483648..-1 as two's complement), or hexadecimal after
// "$", "x" or "0x" to the full 32 bits. Anything else gives 0.
std::uint32_t ClipboardFieldToEntry(std::string_view field);

// A settings key in the "Comments" section: "$" is put in front unless the key holds one,
// then it is read as a "$"-hexadecimal integer; invalid gives 0. The result may lie outside
// 0..255 (for example 256 for "100"); callers pass over such keys.
std::int64_t DecodeCommentKey(std::string_view key);

}  // namespace swatchcraft
