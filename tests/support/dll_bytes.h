#pragma once
// Palette DLL files made by code, for every test and fuzz target that needs one: filler bytes of
// a chosen kind, then signatures, whole palettes or single entries put at chosen offsets.

#include <cstdint>
#include <vector>

#include "model/workspace.h"
#include "palette_dll/dll_layout.h"

namespace swatchcraft::testdll {

using Bytes = std::vector<std::uint8_t>;

// Offset of palette `place` (1 for the first) of a file whose first palette lies at `base`.
constexpr std::int64_t PlaceOffset(int place, std::int64_t base = FirstPaletteOffset) {
  return base + (place - 1) * PaletteStride;
}

// Bytes that differ from place to place and with the seed, so a block read from the wrong
// offset shows.
inline Bytes PatternBytes(std::size_t size, std::uint32_t seed) {
  Bytes bytes(size);
  std::uint32_t x = seed * 2654435761u + 1u;
  for (auto& b : bytes) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    b = static_cast<std::uint8_t>(x >> 24);
  }
  return bytes;
}

// PatternBytes with every byte odd: the signature, which starts with a zero, is nowhere in them.
inline Bytes JunkBytes(std::size_t size, std::uint32_t seed) {
  Bytes bytes = PatternBytes(size, seed);
  for (auto& b : bytes) b |= 1u;
  return bytes;
}

// Entries that tell where they came from: the tag in blue and the extra byte, the index in red
// and green. With `signature`, entries 0 and 1 are the palette signature.
inline Palette TaggedPalette(std::uint8_t tag, bool signature = true) {
  Palette palette{};
  for (int n = 0; n < PaletteSize; ++n)
    palette[static_cast<std::size_t>(n)] = static_cast<PaletteEntry>(tag) << 24 | static_cast<PaletteEntry>(tag) << 16 |
                                           static_cast<PaletteEntry>(255 - n) << 8 | static_cast<PaletteEntry>(n);
  if (signature) {
    palette[0] = SignatureEntries[0];
    palette[1] = SignatureEntries[1];
  }
  return palette;
}

// The 256 entries stored at `offset`, byte 0 first; bytes past the end read as 0.
inline Palette EntriesAt(const Bytes& bytes, std::int64_t offset) {
  Palette palette{};
  for (int n = 0; n < PaletteSize; ++n)
    for (int b = 0; b < 4; ++b) {
      const auto at = static_cast<std::size_t>(offset + 4 * n + b);
      if (at < bytes.size()) palette[static_cast<std::size_t>(n)] |= static_cast<PaletteEntry>(bytes[at]) << (8 * b);
    }
  return palette;
}

// Bytes put into a file: what would lie outside it is left out, so fuzz input can place things
// anywhere; a test that needs them there gives a size that holds them.
inline void PutByte(Bytes& bytes, std::int64_t at, std::uint8_t value) {
  if (at >= 0 && at < static_cast<std::int64_t>(bytes.size())) bytes[static_cast<std::size_t>(at)] = value;
}
inline void PutEntry(Bytes& bytes, std::int64_t offset, PaletteEntry entry) {
  for (int b = 0; b < 4; ++b) PutByte(bytes, offset + b, static_cast<std::uint8_t>(entry >> (8 * b)));
}
inline void PutPalette(Bytes& bytes, std::int64_t offset, const Palette& palette) {
  for (int n = 0; n < PaletteSize; ++n) PutEntry(bytes, offset + 4 * n, palette[static_cast<std::size_t>(n)]);
}
// The whole signature or, where it would not fit, nothing.
inline void PutSignature(Bytes& bytes, std::int64_t offset) {
  if (offset < 0 ||
      offset + static_cast<std::int64_t>(PaletteSignature.size()) > static_cast<std::int64_t>(bytes.size()))
    return;
  for (std::size_t b = 0; b < PaletteSignature.size(); ++b)
    bytes[static_cast<std::size_t>(offset) + b] = PaletteSignature[b];
}

// A file being built.
class DllBytes {
 public:
  explicit DllBytes(Bytes filler) : bytes_(std::move(filler)) {}
  static DllBytes Filled(std::size_t size, std::uint8_t byte) { return DllBytes(Bytes(size, byte)); }
  static DllBytes Junk(std::size_t size, std::uint32_t seed) { return DllBytes(JunkBytes(size, seed)); }
  // A file of the known size; palettes 1-4 lie at their fixed offsets.
  static DllBytes KnownSize(std::uint8_t byte = 0) { return Filled(static_cast<std::size_t>(KnownDllSize), byte); }

  DllBytes& Signature(std::int64_t offset) {
    PutSignature(bytes_, offset);
    return *this;
  }
  // The signature at palettes 1 to `count` from `base`.
  DllBytes& Signatures(int count, std::int64_t base = FirstPaletteOffset) {
    for (int place = 1; place <= count; ++place) Signature(PlaceOffset(place, base));
    return *this;
  }
  DllBytes& Entry(std::int64_t offset, PaletteEntry entry) {
    PutEntry(bytes_, offset, entry);
    return *this;
  }
  DllBytes& Palette(std::int64_t offset, const swatchcraft::Palette& palette) {
    PutPalette(bytes_, offset, palette);
    return *this;
  }
  // Palette `place` (1 for the first) from `base`, TaggedPalette(place, signature).
  DllBytes& TaggedPlace(int place, std::int64_t base, bool signature = true) {
    return Palette(PlaceOffset(place, base), TaggedPalette(static_cast<std::uint8_t>(place), signature));
  }
  // The bytes from `offset` on replaced by `with`, as far as the file reaches.
  DllBytes& Overwrite(std::int64_t offset, const std::uint8_t* with, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) PutByte(bytes_, offset + static_cast<std::int64_t>(i), with[i]);
    return *this;
  }

  const Bytes& Get() const { return bytes_; }
  operator Bytes() const { return bytes_; }

 private:
  Bytes bytes_;
};

// `size` bytes of 0x3C with palette k (TaggedPalette(k)) at base + (k - 1) * 5120 for each k in
// places; a place listed in unsignedPlaces lacks the signature.
inline Bytes FileWithPalettes(std::int64_t size, std::int64_t base, const std::vector<int>& places,
                              const std::vector<int>& unsignedPlaces = {}) {
  DllBytes file = DllBytes::Filled(static_cast<std::size_t>(size), 0x3C);
  for (const int k : places) {
    bool hasSignature = true;
    for (const int u : unsignedPlaces) hasSignature = hasSignature && u != k;
    file.TaggedPlace(k, base, hasSignature);
  }
  return file;
}

}  // namespace swatchcraft::testdll
