// Reading palette files: which reader a file goes to, what each reader refuses and why, the
// size limit, and the colour spaces of the Adobe swatch formats.

#include "palette_formats/palette_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "format_bytes.h"
#include "tests/support/no_colour_files.h"

namespace swatchcraft {
namespace {

using namespace formattest;
using F = PaletteFormat;

const Bytes Riff16 = Cat(T("RIFF"), Le32(999999), T("PAL "), T("junk"), Le32(3), B({1, 2, 3, 0}),  // odd chunk, padded
                         T("data"), Le32(12), Le16(0x0300), Le16(2), B({10, 20, 30, 0, 40, 50, 60, 0}));
const Bytes Gimp = T("GIMP Palette\nName: x\n#\n  1 2 3 one\n");
const Bytes Jasc = T("JASC-PAL\r\n0100\r\n2\r\n1 2 3\r\n4 5 6\r\n");
const Bytes AcoV1 = Cat(Be16(1), Be16(1), Be16(0), Be16(0xFFFF), Be16(0), Be16(0), Be16(0));

Bytes Binary768() {
  Bytes b(768, 0);
  b[0] = 200;
  return b;
}

TEST(PaletteDetection, ContentFirstThenTheName) {
  const struct {
    const char* what;
    Bytes bytes;
    const char* name;
    std::optional<F> format;  // the reader that takes it; none: refused
    bool byContent;
  } cases[] = {
      {"RIFF named .pal", Riff16, "a.pal", F::Riff, true},
      {"GIMP named .pal", Gimp, "a.pal", F::Gimp, true},
      {"JASC-PAL named .txt", Jasc, "a.txt", F::JascPal, true},
      {"JASC-PAL after a byte-order mark", Cat(T("\xEF\xBB\xBF"), Jasc), "a.psppalette", F::JascPal, true},
      {"GIMP after a byte-order mark, CR ends", T("\xEF\xBB\xBFGIMP Palette\r1 2 3\r"), "a", F::Gimp, true},
      {"junk named .gpl", T("just words\n"), "a.gpl", std::nullopt, false},
      {"R G B lines named .pal", T("1 2 3\n4 5 6\n"), "a.pal", F::JascPal, false},
      {"R G B lines named .PAL", T("1 2 3\n"), "a.PAL", F::JascPal, false},
      {"R G B lines named .txt", T("1 2 3\n"), "a.txt", std::nullopt, false},
      {"binary junk named .pal", B({0xFE, 0x01, 0x99}), "a.pal", F::JascPal, false},
      {"hex lines named .txt", T("#ff0000\n  0f0 \n\n"), "a.txt", F::Hex, true},
      {"hex lines named .pal", T("ff0000\n00ff00\n"), "a.pal", F::Hex, true},
      {"eight digits named .hex", T("11223344\n"), "a.hex", F::Hex, true},
      {"eight digits named .txt", T("11223344\n"), "a.txt", F::PaintNet, true},
      {"eight digits with a ; header named .hex", T(";paint.net\n11223344\n"), "a.hex", F::PaintNet, true},
      {"only ; comments named .txt", T("; nothing yet\n"), "a.txt", F::PaintNet, false},
      {"only ; comments named .pal", T("; nothing yet\n"), "a.pal", F::JascPal, false},
      {"768 bytes of binary", Binary768(), "a.bin", F::Act, true},
      {"768 bytes of text named .act", Bytes(768, 'A'), "a.act", F::Act, false},
      {"768 bytes of text named .pal", Bytes(768, 'A'), "a.pal", F::JascPal, false},
      {"ACO version 1", AcoV1, "a.bin", F::Aco, true},
      {"ACO with a byte too many, named .aco", Cat(AcoV1, B({0})), "a.aco", F::Aco, false},
      {"ACO with a byte too many, named .bin", Cat(AcoV1, B({0})), "a.bin", std::nullopt, false},
      {"ASEF named .txt", Cat(T("ASEF"), Be16(1), Be16(0), Be32(0)), "a.txt", F::Ase, true},
      {"PNG signature named .pal", B({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}), "a.pal", F::Png, true},
      {"empty named .gpl", {}, "a.gpl", std::nullopt, false},
      {"empty named .pal", {}, "a.pal", F::JascPal, false},
      {"empty named .act", {}, "a.act", F::Act, false},
      {"palette DLL bytes named .DLL", Bytes(21256, 0x33), "a.DLL", std::nullopt, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PaletteFileRead read = ReadPaletteFile(c.bytes, c.name);
    if (c.format == F::Png) {  // a signature alone is claimed by content, then refused
      EXPECT_EQ(FormatByContent(c.bytes, c.name), F::Png);
      EXPECT_FALSE(read.Format);
      continue;
    }
    // A reader that takes the file but finds no colour in it is still the reader it went to.
    const auto taker = read.NoColours ? std::optional(read.Refusals.front().first) : read.Format;
    EXPECT_EQ(taker, c.format) << ReadFailureText(c.name, read);
    EXPECT_EQ(FormatByContent(c.bytes, c.name).has_value(), c.byContent);
  }
}

TEST(PaletteDetection, RefusalNamesTheFileAndTheFormatsTried) {
  const PaletteFileRead junk = ReadPaletteFile(T("just words\n"), "/tmp/junk.gpl");
  EXPECT_EQ(ReadFailureText("/tmp/junk.gpl", junk),
            "Cannot read \"/tmp/junk.gpl\": its content is none of the palette formats read here (JASC-PAL file, "
            "GIMP palette, RIFF palette, Adobe Color Table, Adobe Swatch Exchange file, Adobe Color Swatch file, "
            "Paint.NET palette, hex list, PNG image), and read as a GIMP palette by its extension, the first line "
            "is not \"GIMP Palette\".");
  const PaletteFileRead nothing = ReadPaletteFile(T("?"), "notes");
  EXPECT_TRUE(ReadFailureText("notes", nothing)
                  .starts_with("Cannot read \"notes\": its content is none of the palette formats"));
  EXPECT_TRUE(ReadFailureText("notes", nothing).ends_with("PNG image)."));
  const PaletteFileRead badGimp = ReadPaletteFile(T("GIMP Palette\n1 2\n"), "g.pal");
  EXPECT_EQ(ReadFailureText("g.pal", badGimp),
            "Cannot read \"g.pal\" as a GIMP palette: line 2 is neither a colour (R G B [name]) nor a comment.");
}

TEST(PaletteDetection, FilesOf64MiBAreRefusedUnread) {
  Bytes big(static_cast<std::size_t>(LargestPaletteFileSize), 'A');
  std::memcpy(big.data(), "1 2 3\n", 6);  // one colour line: below the limit it is a palette
  const PaletteFileRead read = ReadPaletteFile(big, "big.pal");
  EXPECT_FALSE(read.Format);
  EXPECT_TRUE(read.TooLarge);
  EXPECT_EQ(ReadFailureText("big.pal", read),
            "Cannot read \"big.pal\": the file is 64 MiB or larger, more than any palette file holds.");
  EXPECT_TRUE(ReadPaletteFile(std::span(big).first(big.size() - 1), "big.pal").Format);
}

TEST(PaletteReaders, BrokenFilesAreRefusedWithTheReason) {
  const Bytes aseHead = Cat(T("ASEF"), Be16(1), Be16(0));
  const struct {
    const char* what;
    Bytes bytes;
    const char* name;
    const char* problem;
  } cases[] = {
      {"RIFF count beyond the chunk",
       Cat(T("RIFF"), Le32(0), T("PAL data"), Le32(12), Le16(0x300), Le16(3), Bytes(8, 1)), "a.pal",
       "announces 3 colours but holds 2"},
      {"RIFF data chunk beyond the file",
       Cat(T("RIFF"), Le32(0), T("PAL data"), Le32(0xFFFFFFF0u), Le16(0x300), Le16(300), Bytes(8, 1)), "a.pal",
       "its chunk at byte 12 claims 4294967280 bytes, more than the 12 left in the file"},
      {"RIFF chunk skipped past the end", Cat(T("RIFF"), Le32(0), T("PAL LIST"), Le32(0xFFFFFFFFu), Bytes(20, 0)),
       "a.pal", "claims 4294967295 bytes, more than the 20 left"},
      {"RIFF without a data chunk", Cat(T("RIFF"), Le32(0), T("PAL LIST"), Le32(3), Bytes(4, 0)), "a.pal",
       "no \"data\" chunk"},
      {"RIFF data too short for its header", Cat(T("RIFF"), Le32(0), T("PAL data"), Le32(1), B({0})), "a.pal",
       "shorter than its header"},
      {"ASE block count beyond the bytes", Cat(aseHead, Be32(1000), Bytes(30, 0)), "a.ase", "announces 1000 blocks"},
      {"ASE block past the end", Cat(aseHead, Be32(1), Be16(1), Be32(100), Bytes(10, 0)), "a.ase",
       "block 1 runs past the end"},
      {"ASE second block header missing", Cat(aseHead, Be32(2), Be16(1), Be32(6), Bytes(6, 0)), "a.ase",
       "block 2 runs past the end"},
      {"ASE name longer than its block", Cat(aseHead, Be32(1), Be16(1), Be32(4), Be16(50), Bytes(2, 0)), "a.ase",
       "colour block 1 is shorter"},
      {"ASE RGB without its numbers",
       Cat(aseHead, Be32(1), Be16(1), Be32(10), Be16(1), Be16(0), T("RGB "), Bytes(2, 0)), "a.ase",
       "colour block 1 is shorter"},
      {"ACO count beyond the bytes", Cat(Be16(1), Be16(5), Bytes(20, 0)), "a.aco", "colour count is larger"},
      {"ACO version 3", Cat(Be16(3), Be16(0)), "a.aco", "does not begin with version 1 or 2"},
      {"ACO version 2 name past the end", Cat(Be16(2), Be16(1), Bytes(10, 0), Be32(400), Bytes(4, 0)), "a.aco",
       "colour count is larger"},
      {"GIMP line of words", T("GIMP Palette\n1 2 3\nred green blue\n"), "a.gpl", "line 3 is neither"},
      {"GIMP header with more", T("GIMP Palettes\n"), "a.gpl", "first line is not"},
      {"hex line of five digits", T("ff0000\nff000\n"), "a.hex", "line 2 is not a colour"},
      {"Paint.NET line of six digits", T(";paint.net\r\nFF112233\r\n112233\r\n"), "a.txt", "line 3 is not a ; comment"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PaletteFileRead read = ReadPaletteFile(c.bytes, c.name);
    ASSERT_FALSE(read.Format);
    ASSERT_EQ(read.Refusals.size(), 1u);
    EXPECT_NE(EnglishText(read.Refusals[0].second).find(c.problem), std::string::npos)
        << EnglishText(read.Refusals[0].second);
    EXPECT_NE(ReadFailureText(c.name, read).find(c.name), std::string::npos);
  }
}

TEST(PaletteReaders, TextFormatsReadTheirLines) {
  const struct {
    const char* what;
    Bytes bytes;
    F format;
    std::vector<PaletteEntry> colours;
  } cases[] = {
      {"GIMP: tabs, RGBA, names, comments, clamping",
       T("GIMP Palette\r\nChannels: RGBA\r\nColumns: 4\r\n# c\r\n\r\n"
         "\t10\t20\t30\t40\tname with  spaces\r\n300 -5 +7\r\n 1 2 3"),
       F::Gimp,
       {RgbEntry(10, 20, 30), RgbEntry(255, 0, 7), RgbEntry(1, 2, 3)}},
      {"hex: every form",
       T("#FFF\n\t0a0b0c  \r\n#102030ff\r123\n"),
       F::Hex,
       {RgbEntry(255, 255, 255), RgbEntry(10, 11, 12), RgbEntry(16, 32, 48), RgbEntry(17, 34, 51)}},
      {"Paint.NET: alpha dropped",
       T("\xEF\xBB\xBF; x\r\n00102030\r\n  80ABCDEF\r\n"),
       F::PaintNet,
       {RgbEntry(0x10, 0x20, 0x30), RgbEntry(0xAB, 0xCD, 0xEF)}},
      {"ACT of 10 bytes: whole triples",
       B({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
       F::Act,
       {RgbEntry(1, 2, 3), RgbEntry(4, 5, 6), RgbEntry(7, 8, 9)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const char* name = c.format == F::Act ? "a.act" : "a";
    const PaletteFileRead read = ReadPaletteFile(c.bytes, name);
    ASSERT_EQ(read.Format, c.format) << ReadFailureText(name, read);
    EXPECT_EQ(read.Colours.Colours, c.colours);
  }
}

TEST(PaletteReaders, ColorTableCountAndMoreThan256Colours) {
  Bytes act(772, 9);
  act[768] = 0;
  act[769] = 3;  // count 3, then the transparent index
  EXPECT_EQ(ReadPaletteFile(act, "a.act").Colours.Colours.size(), 3u);
  act[768] = 0x7F;  // a count beyond 256: the table holds 256
  EXPECT_EQ(ReadPaletteFile(act, "a.act").Colours.Colours.size(), 256u);

  std::string lines;
  for (int i = 0; i < 300; ++i) lines += "0000" + std::string(1, "0123456789"[i % 10]) + "0\n";
  const PaletteFileRead many = ReadPaletteFile(T(lines), "a.hex");
  EXPECT_EQ(many.Colours.Colours.size(), 256u);
  EXPECT_EQ(many.Colours.Total, 300u);
  EXPECT_FALSE(many.Colours.CountStopped);
}

// ASE: RGB, CMYK, LAB and Gray inside and outside groups; an unknown model is skipped and counted.
TEST(PaletteReaders, SwatchExchangeColourModels) {
  const auto f = [](float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return Be32(bits);
  };
  const auto block = [](std::uint16_t type, const Bytes& body) {
    return Cat(Be16(type), Be32(static_cast<std::uint32_t>(body.size())), body);
  };
  const auto colour = [&](const char* model, const Bytes& values) {
    return block(1, Cat(Be16(2), Utf16("c"), B({0, 0}), T(model), values, Be16(2)));
  };
  const Bytes file = Cat(T("ASEF"), Be16(1), Be16(0), Be32(8), block(0xC001, Cat(Be16(2), Utf16("g"), B({0, 0}))),
                         colour("RGB ", Cat(f(1.0f), f(0.5f), f(0.0f))), colour("CMYK", Cat(f(0), f(1), f(1), f(0))),
                         block(0xC002, {}), colour("LAB ", Cat(f(1.0f), f(0), f(0))), colour("Gray", f(0.25f)),
                         colour("HSV ", Cat(f(0), f(0), f(0))), block(0x0007, Bytes(3, 0)));
  const PaletteFileRead read = ReadPaletteFile(file, "a");
  ASSERT_EQ(read.Format, F::Ase) << ReadFailureText("a", read);
  EXPECT_EQ(read.Colours.Colours, (std::vector<PaletteEntry>{RgbEntry(255, 128, 0), RgbEntry(255, 0, 0),
                                                             RgbEntry(255, 255, 255), RgbEntry(64, 64, 64)}));
  EXPECT_EQ(read.Colours.Skipped, 1u);
}

// ACO: every colour space it converts, a spot colour skipped and counted; version 2 wins.
TEST(PaletteReaders, ColorSwatchColourSpaces) {
  const auto entry = [](int space, int w, int x, int y, int z) {
    return Cat(Be16(static_cast<unsigned>(space)), Be16(static_cast<unsigned>(w)), Be16(static_cast<unsigned>(x)),
               Be16(static_cast<unsigned>(y)), Be16(static_cast<unsigned>(z)));
  };
  const Bytes v1 = Cat(Be16(1), Be16(7), entry(0, 0xFFFF, 0x8080, 0, 0),      // RGB
                       entry(1, 0x5555, 0xFFFF, 0xFFFF, 0),                   // HSB: 120 degrees, full
                       entry(2, 0, 0xFFFF, 0xFFFF, 0xFFFF),                   // CMYK: 0 is full cyan ink
                       entry(7, 10000, 0, 0, 0),                              // Lab white
                       entry(7, 5000, static_cast<std::uint16_t>(-0), 0, 0),  // Lab L 50
                       entry(8, 10000, 0, 0, 0),                              // grey: full black ink
                       entry(3, 1, 2, 3, 4));                                 // a Pantone book: no conversion
  const PaletteFileRead read = ReadPaletteFile(v1, "a");
  ASSERT_EQ(read.Format, F::Aco) << ReadFailureText("a", read);
  EXPECT_EQ(read.Colours.Colours,
            (std::vector<PaletteEntry>{RgbEntry(255, 128, 0), RgbEntry(0, 255, 0), RgbEntry(0, 255, 255),
                                       RgbEntry(255, 255, 255), RgbEntry(119, 119, 119), RgbEntry(0, 0, 0)}));
  EXPECT_EQ(read.Colours.Skipped, 1u);

  const Bytes v2 = Cat(Be16(2), Be16(1), entry(0, 0, 0, 0xFFFF, 0), Be32(2), Utf16("b"), B({0, 0}));
  const PaletteFileRead both = ReadPaletteFile(Cat(Be16(1), Be16(1), entry(0, 0xFFFF, 0, 0, 0), v2), "a");
  ASSERT_EQ(both.Format, F::Aco);
  EXPECT_EQ(both.Colours.Colours, std::vector<PaletteEntry>{RgbEntry(0, 0, 255)});
}

// No colour, no palette: each format's file without colours is refused, naming the reader.
TEST(PaletteReaders, AFileWithoutColoursIsNoPalette) {
  for (const auto& file : testfiles::NoColourFiles()) {
    SCOPED_TRACE(file.What);
    const PaletteFileRead read = ReadPaletteFile(file.Bytes, file.Name);
    EXPECT_FALSE(read.Format);
    EXPECT_TRUE(read.NoColours);
    EXPECT_EQ(ReadFailureText(file.Name, read), testfiles::NoColourMessage(file.Name, file));
  }
  // The headerless formats keep their lenient rules for a file that does hold a colour.
  EXPECT_EQ(ReadPaletteFile(T("JASC-PAL\r\n0100\r\n0\r\n1 2 3\r\n"), "a.pal").Colours.Colours.size(), 1u);
  EXPECT_EQ(ReadPaletteFile(B({1, 2, 3, 4}), "a.act").Colours.Colours.size(), 1u);
  EXPECT_EQ(ReadPaletteFile(T("\n fff \n"), "a.hex").Format, F::Hex);
}

// A size or count in a header that claims more than the file holds refuses the file, however
// large (no 32-bit sum may wrap round); the same file with the true size is read.
TEST(PaletteReaders, SizeFieldsBeyondTheFileRefuseIt) {
  const Bytes aseHead = Cat(T("ASEF"), Be16(1), Be16(0));
  const Bytes aseRgbBody = Cat(Be16(2), Utf16("c"), B({0, 0}), T("RGB "), Bytes(12, 0), Be16(2));
  const Bytes acoEntry = Cat(Be16(0), Be16(0xFFFF), Be16(0), Be16(0), Be16(0));
  const auto png = [](const char* type, std::uint32_t length, const Bytes& data) {
    const Bytes header = Cat(T("IHDR"), Be32(1), Be32(1), B({8, 3, 0, 0, 0}));
    const Bytes typed = Cat(T(type), data);
    return Cat(B({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}), Be32(13), header,
               Be32(testfiles::nocolour::Crc(header)), Be32(length), typed, Be32(testfiles::nocolour::Crc(typed)));
  };
  const struct {
    const char* what;
    const char* name;
    bool wide;  // a 32-bit field; else 16 bits
    std::uint32_t good;
    std::function<Bytes(std::uint32_t)> file;
  } cases[] = {
      {"RIFF data chunk size", "a.pal", true, 8,
       [](std::uint32_t v) {
         return Cat(T("RIFF"), Le32(0), T("PAL data"), Le32(v), Le16(0x300), Le16(1), B({1, 2, 3, 0}));
       }},
      // Empty: a size whose padded length wraps to 0 would land on the data chunk.
      {"RIFF size of an empty chunk before data", "a.pal", true, 0,
       [](std::uint32_t v) {
         return Cat(T("RIFF"), Le32(0), T("PAL junk"), Le32(v), T("data"), Le32(8), Le16(0x300), Le16(1),
                    B({1, 2, 3, 0}));
       }},
      {"ASE block count", "a.ase", true, 1,
       [&](std::uint32_t v) {
         return Cat(aseHead, Be32(v), Be16(1), Be32(static_cast<std::uint32_t>(aseRgbBody.size())), aseRgbBody);
       }},
      {"ASE block length", "a.ase", true, static_cast<std::uint32_t>(aseRgbBody.size()),
       [&](std::uint32_t v) { return Cat(aseHead, Be32(1), Be16(1), Be32(v), aseRgbBody); }},
      {"ASE name length", "a.ase", false, 2,
       [&](std::uint32_t v) {
         Bytes body = aseRgbBody;
         body[0] = static_cast<std::uint8_t>(v >> 8);
         body[1] = static_cast<std::uint8_t>(v);
         return Cat(aseHead, Be32(1), Be16(1), Be32(static_cast<std::uint32_t>(body.size())), body);
       }},
      {"ACO colour count", "a.aco", false, 1, [&](std::uint32_t v) { return Cat(Be16(1), Be16(v), acoEntry); }},
      {"ACO version 2 name length", "a.aco", true, 2,
       [&](std::uint32_t v) {
         return Cat(Be16(2), Be16(1), acoEntry, Be32(v), Utf16("a"), B({0, 0}));
       }},
      {"PNG chunk length", "a.png", true, 3,
       [&](std::uint32_t v) {
         return png("PLTE", v, B({1, 2, 3}));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PaletteFileRead good = ReadPaletteFile(c.file(c.good), c.name);
    ASSERT_TRUE(good.Format) << ReadFailureText(c.name, good);
    EXPECT_EQ(good.Colours.Total, 1u);
    const auto size = static_cast<std::uint32_t>(c.file(c.good).size());
    const std::uint32_t all = c.wide ? 0xFFFFFFFFu : 0xFFFFu, half = c.wide ? 0x80000000u : 0x8000u;
    for (const std::uint32_t v : {all, half, size + 1}) {
      SCOPED_TRACE(v);
      const PaletteFileRead read = ReadPaletteFile(c.file(v), c.name);
      EXPECT_FALSE(read.Format);
      EXPECT_FALSE(read.NoColours);
      EXPECT_EQ(read.Refusals.size(), 1u);
    }
  }
  // A colour table's count is not a size: beyond the 256 entries a table holds, it reads them all.
  for (const std::uint32_t v : {0xFFFFu, 0x8000u, 773u}) {
    Bytes act(772, 7);
    act[768] = static_cast<std::uint8_t>(v >> 8);
    act[769] = static_cast<std::uint8_t>(v);
    EXPECT_EQ(ReadPaletteFile(act, "a.act").Colours.Colours.size(), 256u);
  }
}

}  // namespace
}  // namespace swatchcraft
