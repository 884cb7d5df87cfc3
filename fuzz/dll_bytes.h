#pragma once
// Builds palette-DLL-like byte files from fuzzer input: raw bytes, a file of the known size, or
// a file with signatures planted at chosen places one stride apart, so that short inputs still
// reach every branch of the search, the counting read and the patch loop.

#include "fuzz/fuzz_support.h"
#include "palette_dll/dll_layout.h"
#include "tests/support/dll_bytes.h"

#include <vector>

namespace swatchcraft::fuzz {

inline std::vector<std::uint8_t> DllBytes(Input& in) {
  const std::uint8_t mode = in.Byte() % 3;
  if (mode == 0) {
    const auto rest = in.Rest();
    return {rest.begin(), rest.end()};
  }
  testdll::DllBytes file = testdll::DllBytes::KnownSize();
  if (mode == 2) {
    // Up to eleven strides and a bit, with signatures at base + k * stride for the set bits.
    const std::size_t size = (in.Byte() | (in.Byte() << 8)) % (11 * PaletteStride + 2048);
    file = testdll::DllBytes::Filled(size, 0x11);
    const std::int64_t base = (in.Byte() | (in.Byte() << 8)) % 6000;
    const unsigned mask = in.Byte() | (in.Byte() << 8);
    for (int k = 0; k < 11; ++k)
      if (mask & (1u << k)) file.Signature(base + k * PaletteStride);
  }
  // The rest of the input overwrites the file from a chosen offset on.
  const std::size_t at = (in.Byte() | (in.Byte() << 8)) % (file.Get().size() + 1);
  const auto rest = in.Rest();
  file.Overwrite(static_cast<std::int64_t>(at), rest.data(), rest.size());
  return file;
}

}  // namespace swatchcraft::fuzz
