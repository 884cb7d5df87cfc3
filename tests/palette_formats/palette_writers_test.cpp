// The writers: each format's bytes checked once against a file spelled out by hand, and every
// format written then read back, also recognised by its content alone.

#include "palette_formats/palette_file.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "format_bytes.h"

namespace swatchcraft {
namespace {

using namespace formattest;

// Entry 0 (1, 2, 3), entry 1 (255, 128, 0), entry 255 (16, 32, 48), the rest black; every
// extra byte 0x7F, which no format writes.
Palette SmallPalette() {
  Palette p;
  p.fill(0x7F000000u);
  p[0] |= RgbEntry(1, 2, 3);
  p[1] |= RgbEntry(255, 128, 0);
  p[255] |= RgbEntry(16, 32, 48);
  return p;
}

// Entry 0 has a comment, entry 255 one with a line break and a non-ASCII letter; the others none.
PaletteNames SmallNames() {
  PaletteNames names;
  names[0] = "sky";
  names[255] = "caf\xC3\xA9\nau lait";
  return names;
}

std::string Numbered(const char* format, int from, int to) {
  std::string out;
  for (int i = from; i <= to; ++i) {
    char line[64];
    std::snprintf(line, sizeof line, format, i);
    out += line;
  }
  return out;
}

Bytes Written(PaletteFormat format) { return WritePaletteFile(format, SmallPalette(), SmallNames(), "sea"); }

TEST(PaletteWriters, TextFormatsByteForByte) {
  EXPECT_EQ(AsString(Written(PaletteFormat::JascPal)),
            "JASC-PAL\r\n0100\r\n256\r\n1 2 3\r\n255 128 0\r\n" + Numbered("0 0 0\r\n", 2, 254) + "16 32 48\r\n");
  EXPECT_EQ(AsString(Written(PaletteFormat::Gimp)),
            "GIMP Palette\nName: sea\nColumns: 16\n  1   2   3\tsky\n255 128   0\tIndex 01\n" +
                Numbered("  0   0   0\tIndex %02X\n", 2, 254) + " 16  32  48\tcaf\xC3\xA9 au lait\n");
  EXPECT_EQ(AsString(Written(PaletteFormat::PaintNet)),
            "; paint.net Palette File\r\n; Written by Swatchcraft: 256 colours as AARRGGBB, fully opaque\r\n"
            "FF010203\r\nFFFF8000\r\n" +
                Numbered("FF000000\r\n", 2, 254) + "FF102030\r\n");
  EXPECT_EQ(AsString(Written(PaletteFormat::Hex)), "010203\nff8000\n" + Numbered("000000\n", 2, 254) + "102030\n");
}

TEST(PaletteWriters, RiffAndColorTableByteForByte) {
  EXPECT_EQ(Written(PaletteFormat::Riff),
            Cat(T("RIFF"), Le32(1040), T("PAL data"), Le32(1028), Le16(0x0300), Le16(256),
                B({1, 2, 3, 0, 255, 128, 0, 0}), Repeat(B({0, 0, 0, 0}), 253), B({16, 32, 48, 0})));
  EXPECT_EQ(Written(PaletteFormat::Act),
            Cat(B({1, 2, 3, 255, 128, 0}), Repeat(B({0, 0, 0}), 253), B({16, 32, 48}), Be16(256), Be16(0xFFFF)));
}

TEST(PaletteWriters, AdobeSwatchesByteForByte) {
  // ASE: one group named after the file around 256 RGB entries (floats of c / 255), type normal.
  const auto aseName = [](const std::string& s) {
    return Cat(Be16(static_cast<unsigned>(s.size() + 1)), Utf16(s), B({0, 0}));
  };
  const auto aseColour = [&](const std::string& name, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    const Bytes body = Cat(aseName(name), T("RGB "), Be32(r), Be32(g), Be32(b), Be16(2));
    return Cat(Be16(0x0001), Be32(static_cast<std::uint32_t>(body.size())), body);
  };
  Bytes middle;
  for (int i = 2; i <= 254; ++i) middle = Cat(middle, aseColour(Numbered("Index %02X", i, i), 0, 0, 0));
  const Bytes lastName = Cat(Be16(13), Utf16("caf"), Be16(0xE9), Utf16(" au lait"), B({0, 0}));  // é is U+00E9
  const Bytes lastBody = Cat(lastName, T("RGB "), Be32(0x3D808081), Be32(0x3E008081), Be32(0x3E40C0C1), Be16(2));
  EXPECT_EQ(
      Written(PaletteFormat::Ase),
      Cat(T("ASEF"), Be16(1), Be16(0), Be32(258), Be16(0xC001), Be32(10), aseName("sea"),
          aseColour("sky", 0x3B808081, 0x3C008081, 0x3C40C0C1), aseColour("Index 01", 0x3F800000, 0x3F008081, 0),
          middle, Be16(0x0001), Be32(static_cast<std::uint32_t>(lastBody.size())), lastBody, Be16(0xC002), Be32(0)));

  // ACO: version 1 (colours), then version 2 (the same with names), RGB as c * 257.
  const auto acoColour = [](unsigned r, unsigned g, unsigned b) {
    return Cat(Be16(0), Be16(r * 257), Be16(g * 257), Be16(b * 257), Be16(0));
  };
  const auto acoName = [](const std::string& s) {
    return Cat(Be32(static_cast<std::uint32_t>(s.size() + 1)), Utf16(s), B({0, 0}));
  };
  Bytes v1 = Cat(Be16(1), Be16(256), acoColour(1, 2, 3), acoColour(255, 128, 0));
  Bytes v2 = Cat(Be16(2), Be16(256), acoColour(1, 2, 3), acoName("sky"), acoColour(255, 128, 0), acoName("Index 01"));
  for (int i = 2; i <= 254; ++i) {
    v1 = Cat(v1, acoColour(0, 0, 0));
    v2 = Cat(v2, acoColour(0, 0, 0), acoName(Numbered("Index %02X", i, i)));
  }
  v1 = Cat(v1, acoColour(16, 32, 48));
  v2 = Cat(v2, acoColour(16, 32, 48), Be32(13), Utf16("caf"), Be16(0xE9), Utf16(" au lait"), B({0, 0}));
  EXPECT_EQ(Written(PaletteFormat::Aco), Cat(v1, v2));
}

TEST(PaletteWriters, PngStripByteForByte) {
  // A 256 x 1 image, 8-bit indexed; one row (filter 0, indices 0..255) in a stored deflate block.
  Bytes table = Cat(B({1, 2, 3, 255, 128, 0}), Repeat(B({0, 0, 0}), 253), B({16, 32, 48}));
  Bytes row = B({0});
  for (int i = 0; i < 256; ++i) row.push_back(static_cast<std::uint8_t>(i));
  const Bytes zlib = Cat(B({0x78, 0x01, 0x01}), Le16(257), Le16(0xFEFE), row, Be32(0xADF77F81));
  EXPECT_EQ(Written(PaletteFormat::Png),
            Cat(B({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}), Be32(13), T("IHDR"), Be32(256), Be32(1),
                B({8, 3, 0, 0, 0}), Be32(0x06878045), Be32(768), T("PLTE"), table, Be32(0xE8F85D2B), Be32(268),
                T("IDAT"), zlib, Be32(0x067523EB), Be32(0), T("IEND"), Be32(0xAE426082)));
}

// Every format gives back the 256 colours it was given, and says by its bytes alone what it is.
TEST(PaletteWriters, WriteThenReadGivesTheSameColours) {
  Palette palette;
  for (int i = 0; i < PaletteSize; ++i)
    palette[static_cast<std::size_t>(i)] = static_cast<PaletteEntry>(i) << 24 |
                                           RgbEntry(static_cast<std::uint32_t>(i), 255 - static_cast<std::uint32_t>(i),
                                                    static_cast<std::uint32_t>(i * 37));
  PaletteNames names;
  names[7] = "seven";
  for (const FormatInfo& info : PaletteFormats()) {
    SCOPED_TRACE(info.Key);
    const Bytes bytes = WritePaletteFile(info.Format, palette, names, "round trip");
    EXPECT_EQ(FormatByContent(bytes, "no-extension"), info.Format);
    const PaletteFileRead read = ReadPaletteFile(bytes, "palette" + std::string(info.Extension()));
    ASSERT_EQ(read.Format, info.Format) << ReadFailureText("palette", read);
    ASSERT_EQ(read.Colours.Colours.size(), 256u);
    for (std::size_t i = 0; i < palette.size(); ++i) ASSERT_EQ(read.Colours.Colours[i], palette[i] & 0xFFFFFFu) << i;
    Palette slot;
    slot.fill(0x5A000000u);
    ApplyColours(read.Colours, slot);
    for (std::size_t i = 0; i < slot.size(); ++i)
      ASSERT_EQ(slot[i], (palette[i] & 0xFFFFFFu) | (info.Format == PaletteFormat::JascPal ? 0 : 0x5A000000u)) << i;
  }
}

// The table lists the formats in the order of their names in code, each key once; the readers
// and writers the rows name are the ones the whole file goes through.
TEST(FormatTable, RowsFollowTheListAndEachKeyIsOne) {
  const auto& formats = PaletteFormats();
  for (std::size_t i = 0; i < formats.size(); ++i) {
    SCOPED_TRACE(formats[i].Key);
    EXPECT_EQ(formats[i].Format, static_cast<PaletteFormat>(i));
    EXPECT_EQ(&InfoOf(formats[i].Format), &formats[i]);
    EXPECT_TRUE(formats[i].Extension().starts_with('.'));
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(formats[j].Key, formats[i].Key);
    // Messages say "a GIMP palette", "an Adobe Color Table": the name after its English article.
    const std::string name = EnglishOf(formats[i].Name);
    const std::string article = std::string_view("AEIOU").find(name.front()) != std::string_view::npos ? "an " : "a ";
    EXPECT_EQ(EnglishOf(formats[i].NameWithArticle), article + name);
  }
}

TEST(PaletteWriters, FormatForWritingFollowsTheExtension) {
  const struct {
    const char* name;
    std::optional<PaletteFormat> format;
  } cases[] = {
      {"a.pal", PaletteFormat::JascPal},
      {"a.PSPPALETTE", PaletteFormat::JascPal},
      {"a.gpl", PaletteFormat::Gimp},
      {"a.ACT", PaletteFormat::Act},
      {"a.ase", PaletteFormat::Ase},
      {"a.aco", PaletteFormat::Aco},
      {"a.txt", PaletteFormat::PaintNet},
      {"a.hex", PaletteFormat::Hex},
      {"dir.gpl/a.png", PaletteFormat::Png},
      {"a", std::nullopt},
      {"a.dll", std::nullopt},
      {"dir.gpl/a", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatForWriting(c.name), c.format) << c.name;
  for (const FormatInfo& info : PaletteFormats()) EXPECT_EQ(FormatFromKey(info.Key), info.Format);
  EXPECT_EQ(FormatFromKey("JASC"), std::nullopt);
  EXPECT_TRUE(ExtensionSuits(PaletteFormat::Hex, "dir/a.TXT"));
  EXPECT_TRUE(ExtensionSuits(PaletteFormat::Riff, "a.pal"));
  EXPECT_FALSE(ExtensionSuits(PaletteFormat::Riff, "a.palx"));
  EXPECT_EQ(PaletteTitle("/home/me/sea.v2.gpl"), "sea.v2");
  EXPECT_EQ(PaletteTitle("dir.d/sea"), "sea");
}

// An ASE name holds at most 65,534 UTF-16 units: a longer comment is cut there, a pair of
// units that would not fit whole is left out, and the characters before the cut are the
// comment's own, however long the comment (only its start is converted).
TEST(PaletteWriters, SwatchExchangeNamesAreCutToTheirLimit) {
  const std::string e = "\xC3\xA9", smile = "\xF0\x9F\x98\x80";  // one unit, two units
  const auto repeat = [](const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
  };
  const struct {
    int lead;            // units of "é" before the pairs
    std::size_t stored;  // units the name keeps
  } cases[] = {{40000, 65534}, {40001, 65533}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lead);
    PaletteNames names;
    names[0] = repeat(e, c.lead) + repeat(smile, 1000000);  // 4 MB, far past the limit
    const Bytes file = WritePaletteFile(PaletteFormat::Ase, Palette{}, names, "t");
    const auto u16 = [&](std::size_t at) { return static_cast<unsigned>(file[at] << 8 | file[at + 1]); };
    const auto u32 = [&](std::size_t at) { return u16(at) << 16 | u16(at + 2); };
    const std::size_t colour = 12 + 6 + u32(14);  // past the header and the group's block
    ASSERT_EQ(u16(colour), 1u);
    const std::size_t name = colour + 6;
    ASSERT_EQ(u16(name), c.stored + 1);
    EXPECT_EQ(u16(name + 2 * static_cast<std::size_t>(c.lead)), 0xE9u);
    EXPECT_EQ(u16(name + 2 + 2 * static_cast<std::size_t>(c.lead)), 0xD83Du);
    EXPECT_EQ(u16(name + 2 * c.stored), 0xDE00u);  // the last unit is the second of a pair
    EXPECT_EQ(u16(name + 2 + 2 * c.stored), 0u);
    EXPECT_EQ(ReadPaletteFile(file, "t.ase").Colours.Total, 256u);
  }
}

}  // namespace
}  // namespace swatchcraft
