#pragma once
// Bounded reading of binary palette files: every read is checked against the bytes present, so
// a count or a length in a header can never lead outside the file.

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>

namespace swatchcraft::formats {

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t Position() const { return pos_; }
  std::size_t Left() const { return bytes_.size() - pos_; }
  bool AtEnd() const { return pos_ == bytes_.size(); }
  bool Has(std::uint64_t n) const { return n <= Left(); }

  std::optional<std::uint8_t> U8() {
    if (!Has(1)) return std::nullopt;
    return bytes_[pos_++];
  }
  std::optional<std::uint16_t> U16Be() { return Number<std::uint16_t>(2, true); }
  std::optional<std::uint16_t> U16Le() { return Number<std::uint16_t>(2, false); }
  std::optional<std::uint32_t> U32Be() { return Number<std::uint32_t>(4, true); }
  std::optional<std::uint32_t> U32Le() { return Number<std::uint32_t>(4, false); }

  std::optional<float> F32Be() {
    const auto bits = U32Be();
    if (!bits) return std::nullopt;
    float value;
    std::memcpy(&value, &*bits, sizeof value);
    return value;
  }

  // The next n bytes, or none (and nothing consumed) when fewer are left.
  std::optional<std::span<const std::uint8_t>> Take(std::uint64_t n) {
    if (!Has(n)) return std::nullopt;
    const auto out = bytes_.subspan(pos_, static_cast<std::size_t>(n));
    pos_ += static_cast<std::size_t>(n);
    return out;
  }

  bool Skip(std::uint64_t n) { return Take(n).has_value(); }

  // True, and the bytes consumed, when the next bytes are exactly `tag`.
  bool Expect(std::string_view tag) {
    if (!Has(tag.size()) || std::memcmp(bytes_.data() + pos_, tag.data(), tag.size()) != 0) return false;
    pos_ += tag.size();
    return true;
  }

 private:
  template <class T>
  std::optional<T> Number(int size, bool bigEndian) {
    if (!Has(static_cast<std::uint64_t>(size))) return std::nullopt;
    std::uint32_t value = 0;
    for (int k = 0; k < size; ++k) {
      const std::uint32_t byte = bytes_[pos_ + static_cast<std::size_t>(k)];
      value |= bigEndian ? byte << (8 * (size - 1 - k)) : byte << (8 * k);
    }
    pos_ += static_cast<std::size_t>(size);
    return static_cast<T>(value);
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

// Appends big- and little-endian numbers to a byte vector, for the writers.
template <class Bytes>
void PutU16Be(Bytes& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}
template <class Bytes>
void PutU32Be(Bytes& out, std::uint32_t v) {
  PutU16Be(out, v >> 16);
  PutU16Be(out, v & 0xFFFFu);
}
template <class Bytes>
void PutU16Le(Bytes& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
template <class Bytes>
void PutU32Le(Bytes& out, std::uint32_t v) {
  PutU16Le(out, v & 0xFFFFu);
  PutU16Le(out, v >> 16);
}
template <class Bytes>
void PutTag(Bytes& out, std::string_view tag) {
  for (const char c : tag) out.push_back(static_cast<std::uint8_t>(c));
}

}  // namespace swatchcraft::formats
