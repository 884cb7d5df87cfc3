#pragma once
// The ways FindFirstPalette can look for the signature, one per instruction set. Every one gives
// FindFirstPaletteReference's result on every input; they are named here so that tests and the
// fuzz target check each one this machine can run, not only the one FindFirstPalette picks.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace swatchcraft {

enum class ScanPath {
  Memmem,  // the C library's memmem for the whole signature; runs everywhere
  Sse2,    // 16 candidates at a time for the signature's FF FF CC 00 (every x86-64)
  Avx2,    // 32 at a time, on processors that report AVX2
};

const char* ScanPathName(ScanPath path);

// The paths this build and this processor run, the fastest first: FindFirstPalette's choice.
std::vector<ScanPath> SupportedScanPaths();

// FindFirstPalette along one path; a path this machine cannot run falls back to Memmem.
std::optional<std::int64_t> FindFirstPaletteBy(ScanPath path, std::span<const std::uint8_t> bytes);

}  // namespace swatchcraft
