// FindFirstPalette: the format's byte scan (FindFirstPaletteReference) at memory speed.
//
// The byte scan starts a candidate at s and, unless it matches, starts the next one at s + 1
// when byte s is not zero and at s + 2 when it is. So every run of zero bytes is entered at its
// first byte and tried only at even distances from it; a signature (its zeros end the run) is
// found exactly when it begins an even distance into its run. The fast paths therefore look for
// occurrences of the signature and keep the first one that lies an even distance into its run
// of zeros. Runs of different occurrences are disjoint, so the backward walks to the runs' starts
// add up to at most one pass over the file.

#include "palette_dll/signature_scan.h"

#include "palette_dll/dll_layout.h"

#include <algorithm>
#include <cstring>
#include <functional>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define SWATCHCRAFT_X86_SCAN 1
#endif

namespace swatchcraft {
namespace {

constexpr std::int64_t SignatureSize = static_cast<std::int64_t>(PaletteSignature.size());
// The scan never reads the last 8 bytes, so a signature must start at least 16 bytes before the end.
constexpr std::int64_t UnreadTail = 8;
// The signature's rare half, FF FF CC 00, starts 4 bytes in: zeros match everywhere in real
// files, this pair of entries hardly anywhere.
constexpr std::int64_t RareOffset = 4;

bool IsEvenIntoItsRun(std::int64_t found, std::int64_t runStart) { return (found - runStart) % 2 == 0; }

// Offset of the first byte of the run of zero bytes that ends just before `offset`.
std::int64_t ZeroRunStartBytes(const std::uint8_t* bytes, std::int64_t offset) {
  while (offset > 0 && bytes[offset - 1] == 0) --offset;
  return offset;
}

// First occurrence of the whole signature starting at or after `from` and ending at or before
// `limit`, or -1.
std::int64_t NextOccurrence(std::span<const std::uint8_t> bytes, std::int64_t from, std::int64_t limit) {
  if (limit - from < SignatureSize) return -1;
  const auto* begin = bytes.data() + from;
  const auto length = static_cast<std::size_t>(limit - from);
#if defined(__GLIBC__) || defined(__APPLE__) || defined(__FreeBSD__)
  const void* found = memmem(begin, length, PaletteSignature.data(), PaletteSignature.size());
  return found ? static_cast<const std::uint8_t*>(found) - bytes.data() : -1;
#else
  const auto* end = begin + length;
  const auto* found =
      std::search(begin, end, std::boyer_moore_horspool_searcher(PaletteSignature.begin(), PaletteSignature.end()));
  return found != end ? found - bytes.data() : -1;
#endif
}

std::optional<std::int64_t> SearchByMemmem(std::span<const std::uint8_t> bytes) {
  const std::int64_t limit = static_cast<std::int64_t>(bytes.size()) - UnreadTail;
  for (std::int64_t from = 0;;) {
    const std::int64_t found = NextOccurrence(bytes, from, limit);
    if (found < 0) return std::nullopt;
    if (IsEvenIntoItsRun(found, ZeroRunStartBytes(bytes.data(), found))) return found;
    from = found + 1;
  }
}

#if SWATCHCRAFT_X86_SCAN

bool IsRareHalfAt(const std::uint8_t* bytes, std::int64_t at) {
  return bytes[at] == 0xFF && bytes[at + 1] == 0xFF && bytes[at + 2] == 0xCC && bytes[at + 3] == 0;
}

// The candidates of a block are handed on as one 64-bit mask, bit k for block start + k.
constexpr std::int64_t BlockSize = 64;

// The last, partial block at..last (fewer than 64 candidates), byte by byte.
std::uint64_t RareHalfMaskBytes(const std::uint8_t* bytes, std::int64_t at, std::int64_t last) {
  std::uint64_t mask = 0;
  for (std::int64_t k = 0; at + k <= last; ++k)
    if (IsRareHalfAt(bytes, at + k)) mask |= std::uint64_t{1} << k;
  return mask;
}

// Lanes of the 16 candidates at..at+15 that start FF FF CC 00: four shifted loads, one compare each.
inline __m128i RareHalf16(const std::uint8_t* at) {
  const auto load = [](const std::uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
  const __m128i ff = _mm_set1_epi8(static_cast<char>(0xFF));
  const __m128i cc = _mm_set1_epi8(static_cast<char>(0xCC));
  const __m128i b01 = _mm_and_si128(_mm_cmpeq_epi8(load(at), ff), _mm_cmpeq_epi8(load(at + 1), ff));
  const __m128i b23 =
      _mm_and_si128(_mm_cmpeq_epi8(load(at + 2), cc), _mm_cmpeq_epi8(load(at + 3), _mm_setzero_si128()));
  return _mm_and_si128(b01, b23);
}

// The first block from `at` on, 64 candidates long or ending at `last`, that holds a candidate
// starting FF FF CC 00; gives its start and sets `mask`, or gives -1. Reads up to byte last + 3.
std::int64_t NextRareBlockSse2(const std::uint8_t* bytes, std::int64_t at, std::int64_t last, std::uint64_t& mask) {
  for (; at + BlockSize - 1 <= last; at += BlockSize) {
    const __m128i m0 = RareHalf16(bytes + at), m1 = RareHalf16(bytes + at + 16);
    const __m128i m2 = RareHalf16(bytes + at + 32), m3 = RareHalf16(bytes + at + 48);
    if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(m0, m1), _mm_or_si128(m2, m3))) == 0) continue;
    mask = static_cast<std::uint64_t>(_mm_movemask_epi8(m0)) | static_cast<std::uint64_t>(_mm_movemask_epi8(m1)) << 16 |
           static_cast<std::uint64_t>(_mm_movemask_epi8(m2)) << 32 |
           static_cast<std::uint64_t>(_mm_movemask_epi8(m3)) << 48;
    return at;
  }
  mask = RareHalfMaskBytes(bytes, at, last);
  return mask ? at : -1;
}

__attribute__((target("avx2"))) inline __m256i Load32(const std::uint8_t* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

// RareHalf16 for 32 candidates.
__attribute__((target("avx2"))) inline __m256i RareHalf32(const std::uint8_t* at) {
  const __m256i ff = _mm256_set1_epi8(static_cast<char>(0xFF));
  const __m256i cc = _mm256_set1_epi8(static_cast<char>(0xCC));
  const __m256i b01 = _mm256_and_si256(_mm256_cmpeq_epi8(Load32(at), ff), _mm256_cmpeq_epi8(Load32(at + 1), ff));
  const __m256i b23 = _mm256_and_si256(_mm256_cmpeq_epi8(Load32(at + 2), cc),
                                       _mm256_cmpeq_epi8(Load32(at + 3), _mm256_setzero_si256()));
  return _mm256_and_si256(b01, b23);
}

__attribute__((target("avx2"))) std::int64_t NextRareBlockAvx2(const std::uint8_t* bytes, std::int64_t at,
                                                               std::int64_t last, std::uint64_t& mask) {
  for (; at + BlockSize - 1 <= last; at += BlockSize) {
    const __m256i m0 = RareHalf32(bytes + at), m1 = RareHalf32(bytes + at + 32);
    const __m256i any = _mm256_or_si256(m0, m1);
    if (_mm256_testz_si256(any, any)) continue;
    mask = static_cast<std::uint32_t>(_mm256_movemask_epi8(m0)) |
           static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(m1))) << 32;
    return at;
  }
  mask = RareHalfMaskBytes(bytes, at, last);
  return mask ? at : -1;
}

// ZeroRunStartBytes, 64 and then 16 bytes at a time, for the rare file with a very long run.
std::int64_t ZeroRunStartSse2(const std::uint8_t* bytes, std::int64_t offset) {
  const auto load = [&](std::int64_t at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at)); };
  const __m128i zero = _mm_setzero_si128();
  for (; offset >= 64; offset -= 64) {
    const std::int64_t at = offset - 64;
    const __m128i any = _mm_or_si128(_mm_or_si128(load(at), load(at + 16)), _mm_or_si128(load(at + 32), load(at + 48)));
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(any, zero)) != 0xFFFF) break;
  }
  for (; offset >= 16; offset -= 16) {
    const auto nonZero = static_cast<unsigned>(~_mm_movemask_epi8(_mm_cmpeq_epi8(load(offset - 16), zero))) & 0xFFFFu;
    if (nonZero) return offset - 16 + (32 - __builtin_clz(nonZero));  // one past the last non-zero byte
  }
  return ZeroRunStartBytes(bytes, offset);
}

// Finds the blocks holding FF FF CC 00 with `nextRareBlock`, then checks, candidate by candidate
// in order, the four zeros before it and the run rule.
template <class NextRareBlock>
std::optional<std::int64_t> SearchByRareHalf(std::span<const std::uint8_t> bytes, NextRareBlock nextRareBlock) {
  const auto size = static_cast<std::int64_t>(bytes.size());
  const std::int64_t lastStart = size - UnreadTail - SignatureSize;
  if (lastStart < 0) return std::nullopt;
  const std::uint8_t* data = bytes.data();
  std::uint64_t mask = 0;
  for (std::int64_t from = RareOffset;; from += BlockSize) {
    from = nextRareBlock(data, from, lastStart + RareOffset, mask);
    if (from < 0) return std::nullopt;
    for (; mask; mask &= mask - 1) {
      const std::int64_t found = from + __builtin_ctzll(mask) - RareOffset;
      std::uint32_t zeros = 0;
      std::memcpy(&zeros, data + found, sizeof zeros);
      if (zeros == 0 && IsEvenIntoItsRun(found, ZeroRunStartSse2(data, found))) return found;
    }
  }
}

bool CpuHasAvx2() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
}

#endif  // SWATCHCRAFT_X86_SCAN

}  // namespace

const char* ScanPathName(ScanPath path) {
  switch (path) {
    case ScanPath::Memmem:
      return "memmem";
    case ScanPath::Sse2:
      return "SSE2";
    case ScanPath::Avx2:
      return "AVX2";
  }
  return "?";
}

std::vector<ScanPath> SupportedScanPaths() {
  std::vector<ScanPath> paths;
#if SWATCHCRAFT_X86_SCAN
  if (CpuHasAvx2()) paths.push_back(ScanPath::Avx2);
  paths.push_back(ScanPath::Sse2);
#endif
  paths.push_back(ScanPath::Memmem);
  return paths;
}

std::optional<std::int64_t> FindFirstPaletteBy(ScanPath path, std::span<const std::uint8_t> bytes) {
#if SWATCHCRAFT_X86_SCAN
  static const bool avx2 = CpuHasAvx2();
  if (path == ScanPath::Avx2 && avx2) return SearchByRareHalf(bytes, NextRareBlockAvx2);
  if (path == ScanPath::Avx2 || path == ScanPath::Sse2) return SearchByRareHalf(bytes, NextRareBlockSse2);
#else
  (void)path;
#endif
  return SearchByMemmem(bytes);
}

std::optional<std::int64_t> FindFirstPalette(std::span<const std::uint8_t> bytes) {
  static const ScanPath fastest = SupportedScanPaths().front();
  return FindFirstPaletteBy(fastest, bytes);
}

}  // namespace swatchcraft
