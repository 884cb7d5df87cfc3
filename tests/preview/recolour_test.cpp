// Recolouring the phone-screen picture with a palette slot.

#include "preview/recolour.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tools/phone_screen/phone_screen_art.h"

namespace swatchcraft {
namespace {

RgbImage Picture() { return {PhoneScreenWidth, PhoneScreenHeight, DrawPhoneScreen()}; }

// Every non-key entry gets a colour no pixel of the picture has, keys hold their own colours.
Palette IdentitySlot() {
  Palette slot{};
  for (int i = 0; i < PaletteSize; ++i) slot[static_cast<std::size_t>(i)] = 0x00102030u + static_cast<std::uint32_t>(i);
  for (const KeyColour& key : KeyColours) slot[static_cast<std::size_t>(key.Index)] = key.Colour;
  return slot;
}

RgbImage OnePixelPerKey() {
  RgbImage image{static_cast<int>(KeyColours.size()), 1, {}};
  for (const KeyColour& key : KeyColours) {
    for (std::uint8_t byte : ColourToBytes(key.Colour)) image.Pixels.push_back(byte);
  }
  return image;
}

std::array<std::uint8_t, 3> PixelAt(const RgbImage& image, std::size_t p) {
  return {image.Pixels[p * 3], image.Pixels[p * 3 + 1], image.Pixels[p * 3 + 2]};
}

TEST(ColourToBytes, SplitsRedGreenBlueAndIgnoresTheTopByte) {
  EXPECT_EQ(ColourToBytes(0xAA332211u), (std::array<std::uint8_t, 3>{0x11, 0x22, 0x33}));
  EXPECT_EQ(ColourToBytes(0x00FFFFFEu), (std::array<std::uint8_t, 3>{0xFE, 0xFF, 0xFF}));
}

TEST(Recolour, KeysHoldingTheirOwnColoursGiveThePictureBack) {
  const RgbImage source = Picture();
  const RgbImage result = Recolour(source, IdentitySlot());
  EXPECT_EQ(result.Width, source.Width);
  EXPECT_EQ(result.Height, source.Height);
  EXPECT_EQ(result.Pixels, source.Pixels);
}

// Changing one key's entry recolours exactly the pixels of that key, and only them.
TEST(Recolour, EachKeyEntryRecoloursExactlyItsOwnPixels) {
  const RgbImage source = Picture();
  for (const KeyColour& key : KeyColours) {
    Palette slot = IdentitySlot();
    slot[static_cast<std::size_t>(key.Index)] = 0x00123456u;
    const RgbImage result = Recolour(source, slot);
    const auto keyBytes = ColourToBytes(key.Colour);
    int changed = 0;
    int keyPixels = 0;
    for (std::size_t p = 0; p < source.Pixels.size() / 3; ++p) {
      const bool isKey = PixelAt(source, p) == keyBytes;
      keyPixels += isKey;
      if (PixelAt(result, p) != PixelAt(source, p)) ++changed;
      EXPECT_EQ(PixelAt(result, p), isKey ? ColourToBytes(0x123456u) : PixelAt(source, p))
          << "entry " << key.Index << ", pixel " << p;
    }
    EXPECT_GT(keyPixels, 0) << "entry " << key.Index;
    EXPECT_EQ(changed, keyPixels) << "entry " << key.Index;
  }
}

TEST(Recolour, EntriesOutsideTheKeyTableChangeNothing) {
  const RgbImage source = Picture();
  Palette slot = IdentitySlot();
  for (int i = 0; i < PaletteSize; ++i) slot[static_cast<std::size_t>(i)] ^= 0x00FFFFFFu;  // every entry changed ...
  for (const KeyColour& key : KeyColours) slot[static_cast<std::size_t>(key.Index)] = key.Colour;  // ... but the keys'
  EXPECT_EQ(Recolour(source, slot).Pixels, source.Pixels);
}

TEST(Recolour, TheExtraByteNeverReachesThePicture) {
  const RgbImage source = Picture();
  Palette slot{};
  for (int i = 0; i < PaletteSize; ++i)
    slot[static_cast<std::size_t>(i)] = 0x00405060u + static_cast<std::uint32_t>(i) * 0x010101u;
  Palette withExtra = slot;
  for (PaletteEntry& entry : withExtra) entry |= 0xFF000000u;
  EXPECT_EQ(Recolour(source, withExtra).Pixels, Recolour(source, slot).Pixels);
  // Keys hold their colours but with the extra byte set: still the picture itself.
  Palette identity = IdentitySlot();
  for (PaletteEntry& entry : identity) entry |= 0xA5000000u;
  EXPECT_EQ(Recolour(source, identity).Pixels, source.Pixels);
}

TEST(Recolour, ColoursOneStepOffAKeyAreCopied) {
  RgbImage image{4, 1, {255, 255, 255, 255, 255, 0, 208, 184, 255, 0, 0, 48}};
  Palette slot{};  // all black: any match would show
  EXPECT_EQ(Recolour(image, slot).Pixels, image.Pixels);

  // The picture carries such near colours; they keep their colour while every key turns black.
  const RgbImage source = Picture();
  const RgbImage black = Recolour(source, slot);
  int pureWhite = 0;
  for (std::size_t p = 0; p < source.Pixels.size() / 3; ++p) {
    if (PixelAt(source, p) != std::array<std::uint8_t, 3>{255, 255, 255}) continue;
    ++pureWhite;
    EXPECT_EQ(PixelAt(black, p), PixelAt(source, p)) << "pixel " << p;
  }
  EXPECT_GT(pureWhite, 0);
}

// Each key's entry holds the next key's colour: a pixel is recoloured once, by its own key,
// and the colour it receives is not matched again.
TEST(Recolour, APixelTakesOnlyTheFirstMatchingKey) {
  const RgbImage image = OnePixelPerKey();
  Palette slot{};
  for (std::size_t k = 0; k < KeyColours.size(); ++k) {
    slot[static_cast<std::size_t>(KeyColours[k].Index)] = KeyColours[(k + 1) % KeyColours.size()].Colour;
  }
  const RgbImage result = Recolour(image, slot);
  for (std::size_t k = 0; k < KeyColours.size(); ++k) {
    EXPECT_EQ(PixelAt(result, k), ColourToBytes(KeyColours[(k + 1) % KeyColours.size()].Colour)) << "key " << k;
  }
}

// The inputs change exactly when the picture a rebuild gives may change: a key entry's colour,
// the slot, or recolouring at all; never through other entries or extra bytes.
TEST(PreviewInputs, ChangeWithWhatTheRebuildReads) {
  const Palette base = IdentitySlot();
  const PreviewInputs shown = PreviewInputsOf(true, 2, base);
  struct Case {
    const char* what;
    bool recoloured;
    int slotNumber;
    int entry;
    std::uint32_t value;
    bool same;
  };
  const Case cases[] = {
      {"nothing changed", true, 2, -1, 0, true},
      {"an entry outside the keys", true, 2, 0xFE, 0x00ABCDEF, true},
      {"a key entry's extra byte", true, 2, 255, (base[255] & 0xFFFFFFu) | 0x7F000000u, true},
      {"key entry 255", true, 2, 255, 0x00000001, false},
      {"key entry 214's blue", true, 2, 214, base[214] ^ 0x00010000u, false},
      {"key entry 239's red", true, 2, 239, base[239] ^ 0x00000001u, false},
      {"another slot, same entries", true, 3, -1, 0, false},
      {"not recoloured", false, 2, -1, 0, false},
  };
  for (const Case& c : cases) {
    Palette slot = base;
    if (c.entry >= 0) slot[static_cast<std::size_t>(c.entry)] = c.value;
    EXPECT_EQ(PreviewInputsOf(c.recoloured, c.slotNumber, slot) == shown, c.same) << c.what;
  }
  for (const KeyColour& key : KeyColours) {
    Palette slot = base;
    slot[static_cast<std::size_t>(key.Index)] ^= 0x00800000u;
    EXPECT_NE(PreviewInputsOf(true, 2, slot), shown) << key.Index;
  }
  // Before any palette DLL the built-in picture is shown whatever the slots hold.
  Palette other{};
  other[255] = 0x00FF0000u;
  EXPECT_EQ(PreviewInputsOf(false, 1, base), PreviewInputsOf(false, 9, other));
}

TEST(Recolour, EmptyImageGivesAnEmptyImage) {
  const RgbImage result = Recolour(RgbImage{}, IdentitySlot());
  EXPECT_EQ(result.Width, 0);
  EXPECT_TRUE(result.Pixels.empty());
}

}  // namespace
}  // namespace swatchcraft
