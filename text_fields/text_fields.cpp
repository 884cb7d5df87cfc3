#include "text_fields/text_fields.h"

#include <charconv>

namespace swatchcraft {
namespace {

// All of `digits` as a number in `base`; none when empty, when a character is no digit,
// or when the value exceeds `limit`.
std::optional<std::uint64_t> ParseDigits(std::string_view digits, int base, std::uint64_t limit) {
  std::uint64_t value = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
  if (digits.empty() || error != std::errc() || stop != end || value > limit) return std::nullopt;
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

namespace {

// The body both field readers share: one sign, then decimal digits up to `decimalLimit` (a
// negative number one further), or hexadecimal after a prefix to the full 32 bits; else 0.
std::uint32_t SignedFieldToPattern(std::string_view field, std::uint64_t decimalLimit) {
  auto [negative, rest] = StripSign(field);
  const bool hex = StripHexPrefix(rest);
  const auto value =
      hex ? ParseDigits(rest, 16, Max32) : ParseDigits(rest, 10, negative ? 2147483648ull : decimalLimit);
  if (!value) return 0;
  return negative ? Negate(*value) : static_cast<std::uint32_t>(*value);
}

}  // namespace

std::int32_t JascFieldToInt(std::string_view field) {
  return static_cast<std::int32_t>(SignedFieldToPattern(field, 2147483647ull));
}

std::uint32_t ClipboardFieldToEntry(std::string_view field) {
  while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
  return SignedFieldToPattern(field, Max32);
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
