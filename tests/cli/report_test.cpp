// swatchcraft-cli report: one HTML page for many palette DLLs. Every file's section, each slot's
// swatch sheet with its hover texts, the phone screen pixel for pixel in the slot's colours, the
// verdicts per vision, names and comments shown as text, nothing loaded from anywhere.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>

#include <regex>
#include <tuple>

#include "preview/bmp_image.h"
#include "preview/recolour.h"
#include "tests/cli/cli_fixtures.h"

namespace swatchcraft::clitest {
namespace {

constexpr PaletteEntry Grey(unsigned v) { return v | v << 8 | v << 16; }

// Four slots of black text on white with the highlight `highlight` (0x80 passes every pair,
// 0x60 fails the text on it); `tag` makes the other entries of each file its own.
Bytes Theme(unsigned highlight, std::uint8_t tag) {
  Bytes bytes = FileWithPalettes(KnownDllSize, FirstPaletteOffset, {1, 2, 3, 4});
  for (int place = 0; place < 4; ++place) {
    Palette slot = TaggedPalette(static_cast<std::uint8_t>(tag + place));
    const std::pair<int, PaletteEntry> keys[] = {{0xD6, Grey(0)},   {0xFF, Grey(255)}, {0xF4, Grey(highlight)},
                                                 {0xE5, Grey(255)}, {0xE9, Grey(0)},   {0xEF, Grey(0)},
                                                 {0xED, Grey(0)}};
    for (const auto& [index, colour] : keys) slot[static_cast<std::size_t>(index)] = colour;
    PutPalette(bytes, FirstPaletteOffset + place * PaletteStride, slot);
  }
  return bytes;
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The page's parts in order: what the browser test looks at too, here on the bytes.
std::vector<std::string> Matches(const std::string& text, const std::string& pattern) {
  std::vector<std::string> out;
  const std::regex re(pattern);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
    out.push_back((*it)[1].str());
  return out;
}

class ReportTest : public CliFolderTest {};

TEST_F(ReportTest, ThePageShowsEveryFileSlotAndScreenAsTheWindowWould) {
  const std::string pass = Put("pass.dll", Theme(0x80, 1));
  const std::string fail = Put("fail.dll", Theme(0x60, 2));
  const std::string page = (dir_ / "report.html").string();
  const CliRun run = Run({"report", pass, fail, "-o", page, "--jobs", "2"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(run.Err, "swatchcraft-cli: files 2 passed 1 failed 1 skipped 0 errors 0\n");
  const std::string html = ReadText(page);

  // The summary first, in the order given, each row linking to its section.
  EXPECT_EQ(Matches(html, "<tr class=\"verdict-(\\w+)\"><td><a href=\"#f\\d+\">"),
            (std::vector<std::string>{"passes", "fails"}));
  EXPECT_EQ(Matches(html, "<section class=\"file\" id=\"(f\\d+)\">"), (std::vector<std::string>{"f1", "f2"}));
  EXPECT_LT(html.find("class=\"summary\""), html.find("<section"));

  // Four shown slots each: a sheet of 256 cells with index and hex on hover, in index order.
  EXPECT_EQ(Count(html, "<div class=\"sheet\""), 8u);
  const auto tips = Matches(html, "<i title=\"([0-9A-F]{2} #[0-9A-F]{6})\"");
  ASSERT_EQ(tips.size(), 8u * 256);
  const Bytes passBytes = ReadFile(pass);
  for (int slot = 0; slot < 4; ++slot)
    for (int n = 0; n < 256; n += 51) {
      const PaletteEntry e =
          testdll::EntriesAt(passBytes, FirstPaletteOffset + slot * PaletteStride)[static_cast<std::size_t>(n)];
      char expected[16];
      std::snprintf(expected, sizeof expected, "%02X #%02X%02X%02X", n, RedOf(e), GreenOf(e), BlueOf(e));
      EXPECT_EQ(tips[static_cast<std::size_t>(slot * 256 + n)], expected);
    }

  // Each screen is the built-in picture recoloured by its slot, pixel for pixel.
  const Bytes bmp = ReadFile(SWATCHCRAFT_PHONE_SCREEN);
  const auto picture = DecodeBmp24(bmp);
  ASSERT_TRUE(picture);
  const auto screens = Matches(html, "src=\"data:image/png;base64,([A-Za-z0-9+/=]+)\"");
  ASSERT_EQ(screens.size(), 8u);
  for (std::size_t k = 0; k < screens.size(); ++k) {
    const Bytes& file = k < 4 ? passBytes : ReadFile(fail);
    const Palette slot =
        testdll::EntriesAt(file, FirstPaletteOffset + static_cast<std::int64_t>(k % 4) * PaletteStride);
    const RgbImage expected = Recolour(*picture, slot);
    const QImage shown = QImage::fromData(QByteArray::fromBase64(QByteArray::fromStdString(screens[k])), "PNG")
                             .convertToFormat(QImage::Format_RGB888);
    ASSERT_EQ(shown.width(), expected.Width);
    ASSERT_EQ(shown.height(), expected.Height);
    for (int y = 0; y < shown.height(); ++y)
      ASSERT_EQ(0, std::memcmp(shown.constScanLine(y), expected.Pixels.data() + y * expected.Width * 3,
                               static_cast<std::size_t>(expected.Width) * 3))
          << "screen " << k << " row " << y;
  }

  // Five visions by default; the failing file's text on the highlight fails, in words.
  EXPECT_EQ(Count(html, "<th>Protanopia</th>"), 8u);
  const std::string failSection = html.substr(html.find("id=\"f2\""));
  EXPECT_NE(failSection.find("<tr class=\"failing\"><td>2</td>"), std::string::npos);
  EXPECT_NE(failSection.find(" fails</b>"), std::string::npos);
  EXPECT_EQ(html.substr(html.find("id=\"f1\""), html.find("id=\"f2\"") - html.find("id=\"f1\"")).find("fails</b>"),
            std::string::npos);

  // Self-contained: nothing but data URIs, and a policy that loads nothing else.
  EXPECT_NE(html.find("default-src 'none'"), std::string::npos);
  EXPECT_EQ(html.find("http:"), std::string::npos);
  EXPECT_EQ(html.find("https:"), std::string::npos);
  EXPECT_EQ(Count(html, "<script"), 1u);
}

TEST_F(ReportTest, NamesCommentsAndErrorsShowAsText) {
  const std::vector<std::string> names = {"<script>alert(1)<\\script>.dll", "<img src=x onerror=alert(2)>.dll",
                                          "quote\"apos'amp&.dll", std::string("bytes\xFF\x01.dll")};
  std::vector<std::string> args{
      "report", "-o", (dir_ / "r.html").string(), "--vision", "normal,tritan", "--level", "AAA", "--comments"};
  args.push_back(Put("swatchcraft.ini", std::string("[Comments]\n0A=<script>alert(3)</script> & \"x\"\n")));
  for (std::size_t i = 0; i < names.size(); ++i)
    args.push_back(Put(names[i], Theme(0x80, static_cast<std::uint8_t>(4 * i))));
  args.push_back((dir_ / "<missing>.dll").string());
  const CliRun run = Run(args);
  EXPECT_EQ(run.Status, 1) << "a file that cannot be read";
  const std::string html = ReadText(dir_ / "r.html");
  EXPECT_EQ(Count(html, "<script"), 1u) << "only the page's own script";
  EXPECT_EQ(html.find("<img src=x"), std::string::npos);
  EXPECT_NE(html.find("&lt;script&gt;alert(1)&lt;\\script&gt;.dll</h2>"), std::string::npos);
  EXPECT_NE(html.find("&lt;img src=x onerror=alert(2)&gt;.dll</h2>"), std::string::npos);
  EXPECT_NE(html.find("quote&quot;apos&#39;amp&amp;.dll</h2>"), std::string::npos);
  EXPECT_NE(html.find("bytes\\xFF\\x01.dll</h2>"), std::string::npos) << "bytes that are not UTF-8 as \\xNN";
  // Entry 0A's comment on every one of the 16 sheets.
  EXPECT_EQ(Matches(html, "title=\"(0A #[0-9A-F]{6}): &lt;script&gt;alert\\(3\\)&lt;/script&gt; &amp; &quot;x&quot;\"")
                .size(),
            16u);
  // The missing file has its section, with the reason as text.
  EXPECT_NE(html.find("&lt;missing&gt;.dll</h2><p class=\"error\">cannot open file"), std::string::npos);
  EXPECT_EQ(Count(html, "<section class=\"file\""), 5u);
  EXPECT_EQ(Count(html, "<th>Tritanopia</th>"), 16u);
  EXPECT_EQ(Count(html, "<th>Protanopia</th>"), 0u);
}

TEST_F(ReportTest, OwnScreensAreDrawnInEachSlotsColoursAndTheirPairsJudged) {
  // Background 0x20 with a word in 0x10: each pixel shows its entry of the slot.
  QImage screen(40, 12, QImage::Format_Indexed8);
  QList<QRgb> table;
  for (int i = 0; i < 256; ++i) table << qRgb(i, i, 255 - i);
  screen.setColorTable(table);
  screen.fill(0x20);
  for (int x = 3; x < 30; x += 2)
    for (int y = 3; y < 8; ++y) screen.setPixel(x, y, 0x10);
  const std::string name = (dir_ / "<calls>.png").string();
  ASSERT_TRUE(screen.save(QString::fromStdString(name), "PNG"));
  const std::string dll = Put("theme.dll", Theme(0x80, 1));
  const std::string page = (dir_ / "r.html").string();
  const CliRun run = Run({"report", dll, "--screen", name, "--screen", name, "-o", page});
  ASSERT_EQ(run.Status, 0) << run.Err;
  const std::string html = ReadText(page);
  // Two screens for each of the four slots, named as text, and no built-in picture.
  EXPECT_EQ(Count(html, "alt=\"&lt;calls&gt;.png in the colours of slot "), 8u);
  EXPECT_EQ(Count(html, "alt=\"The phone screen"), 0u);
  const auto screens = Matches(html, "src=\"data:image/png;base64,([A-Za-z0-9+/=]+)\"");
  ASSERT_EQ(screens.size(), 8u);
  const Bytes bytes = ReadFile(dll);
  for (std::size_t k = 0; k < screens.size(); ++k) {
    const Palette slot =
        testdll::EntriesAt(bytes, FirstPaletteOffset + static_cast<std::int64_t>(k / 2) * PaletteStride);
    const QImage shown = QImage::fromData(QByteArray::fromBase64(QByteArray::fromStdString(screens[k])), "PNG");
    for (const auto& [x, y, index] : {std::tuple{0, 0, 0x20}, std::tuple{3, 3, 0x10}, std::tuple{4, 3, 0x20}}) {
      const PaletteEntry e = slot[static_cast<std::size_t>(index)];
      EXPECT_EQ(shown.pixel(x, y), qRgb(RedOf(e), GreenOf(e), BlueOf(e))) << "screen " << k << " at " << x << "," << y;
    }
  }
  // The pairs are the picture's own: the word on its background, once however often it is given.
  EXPECT_EQ(Count(html, "<td>10 on 20</td>"), 0u);
  EXPECT_EQ(Count(html, "10 on 20</td>"), 4u) << "one row per slot";
  EXPECT_EQ(Count(html, "D6 on FF</td>"), 0u);
  // Named where they are drawn, the picture's file name as text.
  EXPECT_EQ(Count(html, "<td>10 on 20, screen &lt;calls&gt;.png</td>"), 4u);
  EXPECT_EQ(html.find("<calls>"), std::string::npos);
}

}  // namespace
}  // namespace swatchcraft::clitest
