#include "palette_files/text_fields.h"

namespace swatchcraft {
namespace {

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// All of `digits` as a number in `base`; none when empty, when a character is no digit,
// or when the value exceeds `limit`.
std::optional<std::uint64_t> ParseDigits(std::string_view digits, int base, std::uint64_t limit) {
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : digits) {
    const int d = DigitValue(c);
    if (d < 0 || d >= base) return std::nullopt;
    value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
    if (value > limit) return std::nullopt;
  }
  return value;
}

// Strips a hexadecimal prefix ("$", "x", "X", "0x", "0X"); tells whether one was there.
bool StripHexPrefix(std::string_view& s) {
  if (!s.empty() && (s[0] == '$' || s[0] == 'x' || s[0] == 'X')) {
    s.remove_prefix(1);
    return true;
  }
  if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    s.remove_prefix(2);
    return true;
  }
  return false;
}

struct SignedText {
  bool negative = false;
  std::string_view rest;
};

SignedText StripSign(std::string_view s) {
  SignedText out{false, s};
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    out.negative = s[0] == '-';
    out.rest.remove_prefix(1);
  }
  return out;
}

constexpr std::uint64_t Max32 = 0xFFFFFFFFull;

std::uint32_t Negate(std::uint64_t magnitude) {
  return static_cast<std::uint32_t>(0u - static_cast<std::uint32_t>(magnitude));
}

}  // namespace

std::string_view DelimitedField(int n, std::string_view s, std::string_view delims) {
  int met = 0;
  std::size_t begin = 0;  // where field met + 1 begins
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (delims.find(s[i]) == std::string_view::npos) continue;
    if (met == n - 1) return s.substr(begin, i - begin);
    ++met;
    begin = i + 1;
  }
  return met == n - 1 ? s.substr(begin) : std::string_view{};
}

std::int32_t JascFieldToInt(std::string_view field) {
  auto [negative, rest] = StripSign(field);
  if (StripHexPrefix(rest)) {
    const auto value = ParseDigits(rest, 16, Max32);
    if (!value) return 0;
    return static_cast<std::int32_t>(negative ? Negate(*value) : static_cast<std::uint32_t>(*value));
  }
  const auto value = ParseDigits(rest, 10, negative ? 2147483648ull : 2147483647ull);
  if (!value) return 0;
  return static_cast<std::int32_t>(negative ? Negate(*value) : static_cast<std::uint32_t>(*value));
}

std::uint32_t ClipboardFieldToEntry(std::string_view field) {
  while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
  auto [negative, rest] = StripSign(field);
  if (StripHexPrefix(rest)) {
    const auto value = ParseDigits(rest, 16, Max32);
    if (!value) return 0;
    return negative ? Negate(*value) : static_cast<std::uint32_t>(*value);
  }
  const auto value = ParseDigits(rest, 10, negative ? 2147483648ull : Max32);
  if (!value) return 0;
  return negative ? Negate(*value) : static_cast<std::uint32_t>(*value);
}

std::int64_t DecodeCommentKey(std::string_view key) {
  const bool hasDollar = key.find('$') != std::string_view::npos;
  auto [negative, rest] = StripSign(key);
  if (!hasDollar) {
    if (negative || rest.size() != key.size()) return 0;  // "$-1" and "$+1" are not integers
  } else if (rest.empty() || rest.front() != '$') {
    // A "$" that does not open the number ("1$F") makes the key invalid.
    return 0;
  } else {
    rest.remove_prefix(1);
  }
  const auto value = ParseDigits(rest, 16, Max32);
  if (!value) return 0;
  // "$" numbers are 32-bit patterns: $FFFFFFFF is -1.
  const auto pattern = negative ? Negate(*value) : static_cast<std::uint32_t>(*value);
  return static_cast<std::int32_t>(pattern);
}

}  // namespace swatchcraft
