#pragma once
// Shared pieces of the fuzz targets: a property check that aborts, a reader that takes typed
// values off the front of the fuzzer's bytes, and values wrapped in canaries so that a write
// one element outside 0..255 (or outside slots 1..9) is caught even where ASan cannot see it.

#include "model/workspace.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string_view>

namespace swatchcraft::fuzz {

[[noreturn]] inline void Fail(const char* what, const char* file, int line) {
  std::fprintf(stderr, "property violated at %s:%d: %s\n", file, line, what);
  std::abort();
}

#define FUZZ_CHECK(cond)                                               \
  do {                                                                 \
    if (!(cond)) ::swatchcraft::fuzz::Fail(#cond, __FILE__, __LINE__); \
  } while (0)

// A number that picks the inputs an expensive check runs on; the same input always gets it.
inline std::uint32_t ContentSample(const std::uint8_t* data, std::size_t size) {
  std::uint32_t h = 2166136261u;
  for (std::size_t i = 0; i < size && i < 64; ++i) h = (h ^ data[i]) * 16777619u;
  return h ^ static_cast<std::uint32_t>(size);
}

// Takes values off the front of the input; once it runs dry every value is 0.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  std::uint32_t U32() {
    std::uint32_t v = 0;
    for (int b = 0; b < 4; ++b) v |= static_cast<std::uint32_t>(Byte()) << (8 * b);
    return v;
  }
  std::span<const std::uint8_t> Bytes(std::size_t n) {
    n = n < size_ - pos_ ? n : size_ - pos_;
    std::span<const std::uint8_t> out(data_ + pos_, n);
    pos_ += n;
    return out;
  }
  std::span<const std::uint8_t> Rest() { return Bytes(size_ - pos_); }
  std::size_t Left() const { return size_ - pos_; }
  std::string_view RestText() {
    const auto rest = Rest();
    return {reinterpret_cast<const char*>(rest.data()), rest.size()};
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

inline constexpr std::uint64_t CanaryValue = 0xC0FFEE15DEADBEEFull;

// A value between two canary words; Intact() tells whether anything wrote over them.
template <class T>
struct Guarded {
  std::uint64_t Before[8];
  T Value;
  std::uint64_t After[8];

  Guarded() {
    for (auto& c : Before) c = CanaryValue;
    for (auto& c : After) c = CanaryValue;
  }
  bool Intact() const {
    for (auto c : Before)
      if (c != CanaryValue) return false;
    for (auto c : After)
      if (c != CanaryValue) return false;
    return true;
  }
};

// A recognisable fill: entry n of slot k differs from every other entry of every slot.
inline PaletteEntry Marker(int slot, int n) {
  return 0xA5000000u ^ (static_cast<PaletteEntry>(slot) << 16) ^ static_cast<PaletteEntry>(n) * 0x9E37u;
}

inline void FillMarkers(PaletteSlots& slots) {
  for (int k = 0; k < SlotCount; ++k)
    for (int n = 0; n < PaletteSize; ++n)
      slots[static_cast<std::size_t>(k)][static_cast<std::size_t>(n)] = Marker(k, n);
}

inline void FillMarkers(Palette& palette) {
  for (int n = 0; n < PaletteSize; ++n) palette[static_cast<std::size_t>(n)] = Marker(0, n);
}

// Entry n of a palette block at `offset` as it stands in `bytes` (all four bytes present).
inline PaletteEntry EntryAt(std::span<const std::uint8_t> bytes, std::int64_t offset) {
  PaletteEntry v = 0;
  for (int b = 0; b < 4; ++b) v |= static_cast<PaletteEntry>(bytes[static_cast<std::size_t>(offset + b)]) << (8 * b);
  return v;
}

}  // namespace swatchcraft::fuzz
