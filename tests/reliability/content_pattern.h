#pragma once
// The contents the interrupted-write test puts in its target: the test and the writer program
// make them from the same recipe, so neither has to hand the other 64 MiB.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace swatchcraft::reliability {

constexpr std::size_t OldContentSize = std::size_t{1} << 20;
constexpr std::size_t NewContentSize = std::size_t{64} << 20;

// A byte stream that differs from position to position and between the two seeds.
inline std::vector<std::uint8_t> Content(std::size_t size, std::uint32_t seed) {
  std::vector<std::uint8_t> bytes(size);
  std::uint32_t x = seed | 1u;
  for (auto& b : bytes) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    b = static_cast<std::uint8_t>(x >> 24);
  }
  return bytes;
}

inline std::vector<std::uint8_t> OldContent() { return Content(OldContentSize, 0x0DDBA11u); }
inline std::vector<std::uint8_t> NewContent() { return Content(NewContentSize, 0xFACADEu); }

}  // namespace swatchcraft::reliability
