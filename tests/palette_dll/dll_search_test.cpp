#include "palette_dll/dll_layout.h"
#include "palette_dll/signature_scan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace swatchcraft {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Append(Bytes& bytes, std::initializer_list<std::uint8_t> more) {
  bytes.insert(bytes.end(), more.begin(), more.end());
}

void AppendSignature(Bytes& bytes) { bytes.insert(bytes.end(), PaletteSignature.begin(), PaletteSignature.end()); }

// Every path of the fast search this machine runs must agree with the byte scan.
void ExpectEveryPathSame(const Bytes& bytes, std::optional<std::int64_t> expected, const char* what) {
  for (const ScanPath path : SupportedScanPaths())
    EXPECT_EQ(FindFirstPaletteBy(path, bytes), expected)
        << what << ", " << ScanPathName(path) << ", " << bytes.size() << " bytes";
}

// Both searches must give the expected result: the byte scan by definition, the fast one by
// being identical to it.
void ExpectBothFind(const Bytes& bytes, std::optional<std::int64_t> expected, const char* what) {
  EXPECT_EQ(FindFirstPaletteReference(bytes), expected) << what;
  EXPECT_EQ(FindFirstPalette(bytes), expected) << what;
  ExpectEveryPathSame(bytes, expected, what);
}

TEST(FindFirstPalette, ZeroRunLengthDecidesThroughTheStepBack) {
  // A non-zero byte, `zeros` zero bytes, FF FF CC 00 and non-zero filler past the last 8 bytes.
  struct Case {
    int zeros;
    std::optional<std::int64_t> expected;
  };
  const Case cases[] = {
      {3, std::nullopt}, {4, 1}, {5, std::nullopt}, {6, 3}, {7, std::nullopt}, {8, 5}, {9, std::nullopt}, {10, 7},
  };
  for (const auto& c : cases) {
    Bytes bytes{0x11};
    bytes.insert(bytes.end(), static_cast<std::size_t>(c.zeros), 0);
    Append(bytes, {0xFF, 0xFF, 0xCC, 0x00});
    bytes.insert(bytes.end(), 12, 0x22);
    SCOPED_TRACE(c.zeros);
    ExpectBothFind(bytes, c.expected, "zero run");
  }
}

TEST(FindFirstPalette, NextCandidateAfterAFailure) {
  struct Case {
    const char* what;
    Bytes bytes;
    std::optional<std::int64_t> expected;
  };
  auto make = [](Bytes head) {
    AppendSignature(head);
    head.insert(head.end(), 8, 0x33);
    return head;
  };
  const Case cases[] = {
      // one matched byte: reading simply goes on past the failing byte
      {"zero, non-zero, signature", make({0x00, 0x11}), 2},
      // seven matched bytes, then the step back to the candidate's third byte
      {"signature cut by its last byte", make({0, 0, 0, 0, 0xFF, 0xFF, 0xCC, 0x11}), 8},
      {"signature at the file start", make({}), 0},
      {"two zeros then a run of four", make({0x00, 0x00, 0x44}), 3},
      {"first of two signatures wins",
       [&] {
         Bytes b = make({0x55});
         AppendSignature(b);
         b.insert(b.end(), 8, 1);
         return b;
       }(),
       1},
  };
  for (const auto& c : cases) ExpectBothFind(c.bytes, c.expected, c.what);
}

TEST(FindFirstPalette, LastSixteenBytesBound) {
  for (const std::int64_t size : {16, 17, 40, 1000}) {
    for (const std::int64_t back : {16, 15, 8}) {
      Bytes bytes(static_cast<std::size_t>(size), 0x5A);
      std::copy(PaletteSignature.begin(), PaletteSignature.end(), bytes.begin() + (size - back));
      SCOPED_TRACE(testing::Message() << "size " << size << ", signature at size - " << back);
      ExpectBothFind(bytes, back == 16 ? std::optional<std::int64_t>(size - 16) : std::nullopt, "bound");
    }
  }
}

TEST(FindFirstPalette, FilesUnderSixteenBytesNeverYield) {
  for (std::size_t size = 0; size < 16; ++size) {
    Bytes bytes(size, 0);
    for (std::size_t i = 0; i + 8 <= size; ++i) {
      std::copy(PaletteSignature.begin(), PaletteSignature.end(), bytes.begin() + static_cast<std::ptrdiff_t>(i));
      SCOPED_TRACE(testing::Message() << "size " << size << ", signature at " << i);
      ExpectBothFind(bytes, std::nullopt, "short file");
      std::fill(bytes.begin(), bytes.end(), 0);
    }
  }
  ExpectBothFind({}, std::nullopt, "empty file");
}

// Random files built from the pieces the scan reacts to: zero runs of every length, whole and
// broken signature tails, non-zero bytes and random bytes.
Bytes PieceFile(std::mt19937& rng, std::size_t pieces) {
  Bytes bytes;
  std::uniform_int_distribution<int> kind(0, 6), run(0, 10), any(0, 255);
  for (std::size_t i = 0; i < pieces; ++i) {
    switch (kind(rng)) {
      case 0:
        bytes.insert(bytes.end(), static_cast<std::size_t>(run(rng)), 0);
        break;
      case 1:
        Append(bytes, {0xFF, 0xFF, 0xCC, 0x00});
        break;
      case 2:
        Append(bytes, {0xFF, 0xFF, 0xCC});
        break;
      case 3:
        Append(bytes, {0xFF});
        break;
      case 4:
        Append(bytes, {0xFF, 0xFF});
        break;
      case 5:
        bytes.push_back(0x11);
        break;
      default:
        bytes.push_back(static_cast<std::uint8_t>(any(rng)));
        break;
    }
  }
  return bytes;
}

TEST(FindFirstPalette, SameAsTheByteScanOnGeneratedFiles) {
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> pieces(0, 40), any(0, 255), percent(0, 99);
  int found = 0;
  for (int round = 0; round < 40000; ++round) {
    Bytes bytes;
    switch (round % 4) {
      case 0:
        bytes = PieceFile(rng, static_cast<std::size_t>(pieces(rng)));
        break;
      case 1: {  // zero-heavy noise with planted signatures near the end
        bytes.resize(static_cast<std::size_t>(pieces(rng)) * 4 + 8);
        for (auto& b : bytes) b = percent(rng) < 85 ? 0 : static_cast<std::uint8_t>(any(rng));
        const std::size_t at =
            bytes.size() - std::min<std::size_t>(bytes.size(), 8 + static_cast<std::size_t>(percent(rng) % 12));
        for (std::size_t i = 0; i < 8 && at + i < bytes.size(); ++i) bytes[at + i] = PaletteSignature[i];
        break;
      }
      case 2: {  // uniform random bytes
        bytes.resize(static_cast<std::size_t>(pieces(rng)) * 8);
        for (auto& b : bytes) b = static_cast<std::uint8_t>(any(rng));
        break;
      }
      default: {  // a zero run of random length ending in the signature, at the S-16/S-15 edge
        const int zeros = percent(rng) % 9;
        bytes.assign(static_cast<std::size_t>(percent(rng) % 5), 0x7E);
        bytes.insert(bytes.end(), static_cast<std::size_t>(zeros), 0);
        Append(bytes, {0xFF, 0xFF, 0xCC, 0x00});
        bytes.insert(bytes.end(), static_cast<std::size_t>(6 + percent(rng) % 4), 0x7E);
        break;
      }
    }
    const auto expected = FindFirstPaletteReference(bytes);
    if (expected) ++found;
    ASSERT_EQ(FindFirstPalette(bytes), expected) << "round " << round << ", " << bytes.size() << " bytes";
    for (const ScanPath path : SupportedScanPaths())
      ASSERT_EQ(FindFirstPaletteBy(path, bytes), expected) << "round " << round << ", " << ScanPathName(path);
  }
  EXPECT_GT(found, 1000);  // the generators do reach matches, not only misses
}

TEST(FindFirstPalette, SameAsTheByteScanOnLargeZeroHeavyFiles) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> any(0, 255), percent(0, 99);
  for (int round = 0; round < 8; ++round) {
    Bytes bytes(1 << 16);
    for (auto& b : bytes) b = percent(rng) < 95 ? 0 : static_cast<std::uint8_t>(any(rng));
    // Signatures planted at odd and even distances into long zero runs.
    for (int k = 1; k <= round; ++k) {
      const std::size_t at = bytes.size() - static_cast<std::size_t>(k) * 7919;
      std::copy(PaletteSignature.begin(), PaletteSignature.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    }
    ASSERT_EQ(FindFirstPalette(bytes), FindFirstPaletteReference(bytes)) << "round " << round;
    ExpectEveryPathSame(bytes, FindFirstPaletteReference(bytes), "large zero-heavy");
  }
}

// The vector paths look at 16, 32 or 64 candidates at a time and finish with single bytes: a
// signature at every place of every small file crosses each of those seams, on non-zero and
// on zero filler (where the run before it decides).
TEST(FindFirstPalette, OneSignatureAtEveryOffsetOfEverySize) {
  for (const std::uint8_t filler : {std::uint8_t{0x5A}, std::uint8_t{0}}) {
    for (std::size_t size = 0; size <= 300; ++size) {
      Bytes bytes(size, filler);
      for (std::size_t at = 0; at + 8 <= size; ++at) {
        std::copy(PaletteSignature.begin(), PaletteSignature.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
        const auto expected = FindFirstPaletteReference(bytes);
        if (filler != 0) {
          ASSERT_EQ(expected, at + 16 <= size ? std::optional<std::int64_t>(at) : std::nullopt);
        }
        for (const ScanPath path : SupportedScanPaths())
          ASSERT_EQ(FindFirstPaletteBy(path, bytes), expected)
              << ScanPathName(path) << ", size " << size << ", at " << at << ", filler " << int{filler};
        std::fill(bytes.begin(), bytes.end(), filler);
      }
    }
  }
}

// Offset of the signature in `lead` non-zero bytes, `zeros` zero bytes, FF FF CC 00, `trail`
// bytes: found only when the run holds at least the signature's four zeros and the signature
// starts an even distance into it, and 8 bytes follow it.
std::optional<std::int64_t> ExpectedAfterRun(std::size_t lead, std::size_t zeros, std::size_t trail) {
  if (zeros < 4 || (zeros - 4) % 2 != 0 || trail < 8) return std::nullopt;
  return static_cast<std::int64_t>(lead + zeros - 4);
}

TEST(FindFirstPalette, ZeroRunsBeforeTheTailAtManyLeadOffsets) {
  for (std::size_t lead = 0; lead <= 70; ++lead)
    for (std::size_t zeros = 0; zeros <= 20; ++zeros)
      for (const std::size_t trail : {7u, 8u, 9u, 40u}) {
        Bytes bytes(lead, 0x11);
        bytes.insert(bytes.end(), zeros, 0);
        Append(bytes, {0xFF, 0xFF, 0xCC, 0x00});
        bytes.insert(bytes.end(), trail, 0x22);
        SCOPED_TRACE(testing::Message() << "lead " << lead << ", zeros " << zeros << ", trail " << trail);
        ExpectBothFind(bytes, ExpectedAfterRun(lead, zeros, trail), "run before the tail");
      }
}

// The step-back rule itself, written out: a signature that starts an odd distance into its run
// of zeros is passed over and the next one is found, however long the run (the fast paths walk
// long runs back in vector steps). A search that took the first occurrence would stop early.
TEST(FindFirstPalette, OddDistanceIntoItsRunIsSteppedOver) {
  for (const std::size_t decoyZeros : {5u, 7u, 21u, 63u, 65u, 127u, 129u, 1001u})
    for (const std::size_t zeros : {4u, 6u, 20u, 64u, 66u, 130u, 1000u}) {
      Bytes bytes{0x33};
      bytes.insert(bytes.end(), decoyZeros, 0);
      Append(bytes, {0xFF, 0xFF, 0xCC, 0x00, 0x44});  // the decoy, its run odd by one
      const auto lead = bytes.size();
      bytes.insert(bytes.end(), zeros, 0);
      Append(bytes, {0xFF, 0xFF, 0xCC, 0x00});
      bytes.insert(bytes.end(), 8, 0x55);
      SCOPED_TRACE(testing::Message() << "decoy run " << decoyZeros << ", run " << zeros);
      ExpectBothFind(bytes, ExpectedAfterRun(lead, zeros, 8), "decoy then signature");
      // A run that starts at the file's first byte counts from there.
      const Bytes fromStart(bytes.begin() + 1, bytes.end());
      ExpectBothFind(fromStart, ExpectedAfterRun(lead - 1, zeros, 8), "run from the file start");
    }
}

}  // namespace
}  // namespace swatchcraft
