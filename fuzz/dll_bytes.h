#pragma once
// Builds palette-DLL-like byte files from fuzzer input: raw bytes, a file of the known size, or
// a file with signatures planted at chosen places one stride apart, so that short inputs still
// reach every branch of the search, the counting read and the patch loop.

#include "fuzz/fuzz_support.h"
#include "palette_dll/dll_layout.h"

#include <vector>

namespace swatchcraft::fuzz {

inline void PlantSignature(std::vector<std::uint8_t>& bytes, std::int64_t at) {
  if (at < 0 || at + 8 > static_cast<std::int64_t>(bytes.size())) return;
  for (std::size_t b = 0; b < PaletteSignature.size(); ++b)
    bytes[static_cast<std::size_t>(at) + b] = PaletteSignature[b];
}

inline std::vector<std::uint8_t> DllBytes(Input& in) {
  const std::uint8_t mode = in.Byte() % 3;
  if (mode == 0) {
    const auto rest = in.Rest();
    return {rest.begin(), rest.end()};
  }
  std::vector<std::uint8_t> bytes;
  if (mode == 1) {
    bytes.assign(static_cast<std::size_t>(KnownDllSize), 0);
  } else {
    // Up to eleven strides and a bit, with signatures at base + k * stride for the set bits.
    const std::size_t size = (in.Byte() | (in.Byte() << 8)) % (11 * PaletteStride + 2048);
    bytes.assign(size, 0x11);
    const std::int64_t base = (in.Byte() | (in.Byte() << 8)) % 6000;
    const unsigned mask = in.Byte() | (in.Byte() << 8);
    for (int k = 0; k < 11; ++k)
      if (mask & (1u << k)) PlantSignature(bytes, base + k * PaletteStride);
  }
  // The rest of the input overwrites the file from a chosen offset on.
  const std::size_t at = (in.Byte() | (in.Byte() << 8)) % (bytes.size() + 1);
  const auto rest = in.Rest();
  for (std::size_t i = 0; i < rest.size() && at + i < bytes.size(); ++i) bytes[at + i] = rest[i];
  return bytes;
}

}  // namespace swatchcraft::fuzz
