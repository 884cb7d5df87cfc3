// swatchcraft-cli on screen pictures: check and fix judge the pairs a picture draws (the
// built-in one by default, the own pictures of --screen), and render writes the screen in a
// slot's colours exactly as the window draws it. The test draws its pictures with Qt Gui.

#include <gtest/gtest.h>

#include <QImage>

#include <sstream>

#include "user_pictures/png_file.h"
#include "preview/screen_picture.h"
#include "tests/cli/cli_fixtures.h"
#include "tools/phone_screen/phone_screen_art.h"

namespace swatchcraft::clitest {
namespace {

constexpr PaletteEntry Grey(unsigned v) { return v | v << 8 | v << 16; }

// Black text and arrows on white, a mid-grey highlight: every pair of the built-in picture,
// the title included, passes.
Bytes LightThemeDll() {
  Bytes bytes = FileWithPalettes(KnownDllSize, FirstPaletteOffset, {1, 2, 3, 4});
  Palette slot = TaggedPalette(1);
  for (const int e : {0xD6, 0xE9, 0xEF, 0xED}) slot[static_cast<std::size_t>(e)] = Grey(0);
  for (const int e : {0xFF, 0xE5}) slot[static_cast<std::size_t>(e)] = Grey(255);
  slot[0xF4] = Grey(0x90);
  PutPalette(bytes, FirstPaletteOffset, slot);
  return bytes;
}

// An own screen: background 0x20, a word in 0x10 on it, and a box of 0x30 carrying a word in 0x11.
QImage CallsScreen() {
  QImage image(60, 40, QImage::Format_Indexed8);
  QList<QRgb> table;
  for (int i = 0; i < 256; ++i) table << qRgb(i, i, 255 - i);
  image.setColorTable(table);
  image.fill(0x20);
  const char* word[] = {"1   1 111 1   ", "1   1  1  1   ", "11111  1  1   ", "1   1  1  1   ", "1   1 111 1111"};
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 14; ++x)
      if (word[y][x] == '1') {
        image.setPixel(3 + x, 3 + y, 0x10);
        image.setPixel(15 + x, 22 + y, 0x11);
      }
  for (int y = 15; y < 36; ++y)
    for (int x = 8; x < 48; ++x)
      if (image.pixelIndex(x, y) == 0x20) image.setPixel(x, y, 0x30);
  return image;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class ScreensCliTest : public CliFolderTest {
 protected:
  void SetUp() override {
    CliFolderTest::SetUp();
    light_ = Put("light.dll", LightThemeDll());
    known_ = Put("known.dll", FileWithPalettes(KnownDllSize, FirstPaletteOffset, {1, 2, 3, 4}));
    calls_ = Save(CallsScreen(), "calls.png");
  }
  std::string Save(const QImage& image, const std::string& name) {
    const std::string path = (dir_ / name).string();
    EXPECT_TRUE(image.save(QString::fromStdString(path)));
    return path;
  }
  Palette SlotOf(const std::string& dll, int slot) const {
    return testdll::EntriesAt(ReadFile(dll), testdll::PlaceOffset(slot));
  }
  static RgbImage Decoded(const std::string& path) {
    QImage image(QString::fromStdString(path));
    image = image.convertToFormat(QImage::Format_RGB888);
    RgbImage out{image.width(), image.height(), {}};
    for (int y = 0; y < image.height(); ++y)
      out.Pixels.insert(out.Pixels.end(), image.constScanLine(y), image.constScanLine(y) + image.width() * 3);
    return out;
  }
  static ScreenPicture BuiltIn() { return BuiltInScreen({PhoneScreenWidth, PhoneScreenHeight, DrawPhoneScreen()}); }

  std::string light_, known_, calls_;
};

TEST_F(ScreensCliTest, ALightThemePassesEveryPairOfTheBuiltInPictureTheTitleIncluded) {
  const CliRun run = Run({"check", light_});
  EXPECT_EQ(run.Status, 0) << run.Out << run.Err;
  const auto lines = Lines(run.Out);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_TRUE(lines[7].starts_with("8 D6 on the title gradient ratio ")) << lines[7];
}

TEST_F(ScreensCliTest, CheckJudgesThePairsOfOwnScreensNamedAfterThem) {
  CliRun run = Run({"check", light_, "--screen", calls_});
  const auto lines = Lines(run.Out);
  ASSERT_EQ(lines.size(), 3u) << run.Out << run.Err;
  EXPECT_TRUE(lines[0].starts_with("1 10 on 20, screen calls.png ratio ")) << lines[0];
  EXPECT_TRUE(lines[1].starts_with("2 11 on 30, screen calls.png ratio ")) << lines[1];
  EXPECT_TRUE(lines[2].starts_with("3 30 on 20, screen calls.png ratio ")) << lines[2];
  EXPECT_TRUE(lines[0].find("required 4.5") != std::string::npos && lines[2].find("required 3") != std::string::npos);

  // Two pictures: the pairs of both, the one they share once.
  QImage other = CallsScreen();
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x)
      if (other.pixelIndex(x, y) == 0x11) other.setPixel(x, y, 0x40);
  const std::string second = Save(other, "list.bmp");
  run = Run({"check", light_, "--screen", calls_, "--screen", second, "--json"});
  EXPECT_NE(run.Out.find("\"name\":\"40 on 30, screen list.bmp\",\"screen\":\"list.bmp\""), std::string::npos)
      << run.Out;
  EXPECT_EQ(Lines(Run({"check", light_, "--screen", calls_, "--screen", second}).Out).size(), 4u);
}

TEST_F(ScreensCliTest, FixMakesTheOwnScreensPairsPass) {
  // Slot 1 of the light theme: entries 10, 11, 30, 20 are a tagged palette's near neighbours.
  const Palette before = SlotOf(light_, 1);
  CliRun run = Run({"fix", light_, "--screen", calls_, "--vision", "normal"});
  EXPECT_EQ(run.Status, 0) << run.Out << run.Err;
  const Palette after = SlotOf(light_, 1);
  EXPECT_NE(after, before);
  for (int n = 0; n < PaletteSize; ++n) {
    if (n != 0x10 && n != 0x11 && n != 0x30) {
      EXPECT_EQ(after[static_cast<std::size_t>(n)], before[static_cast<std::size_t>(n)]) << n;
    }
  }
  run = Run({"check", light_, "--screen", calls_});
  EXPECT_EQ(run.Status, 0) << run.Out;

  struct Refused {
    std::vector<std::string> Args;
    int Status;
    const char* ErrPart;
  };
  const std::string photo = Save(QImage(4, 4, QImage::Format_RGB32), "photo.png");
  const Refused cases[] = {
      {{"fix", light_, "--screen", calls_, "--pairs", "4"}, 2, "--pairs 4: the screens draw 3 pairs"},
      {{"fix", light_, "--screen", calls_, "--change", "D6"}, 2, "--change D6: no pair of the screens"},
      {{"check", light_, "--screen", photo}, 1, "it has no colour table (a truecolour picture)"},
      {{"check", light_, "--screen", (dir_ / "missing.gif").string()}, 1, "missing.gif"},
      {{"check", light_, "--screen", ""}, 2, "--screen needs a file name"},
  };
  for (const Refused& c : cases) {
    const CliRun r = Run(c.Args);
    EXPECT_EQ(r.Status, c.Status) << c.ErrPart << "\n" << r.Err;
    EXPECT_NE(r.Err.find(c.ErrPart), std::string::npos) << r.Err;
  }
}

TEST_F(ScreensCliTest, RenderWritesThePictureTheWindowShows) {
  const std::string out = (dir_ / "slot2.png").string();
  CliRun run = Run({"render", known_, "--slot", "2", "-o", out});
  ASSERT_EQ(run.Status, 0) << run.Err;
  const RgbImage expected = RenderScreen(BuiltIn(), SlotOf(known_, 2));
  EXPECT_EQ(Decoded(out).Pixels, expected.Pixels);
  // The same bytes the window's "Save picture..." writes for that picture.
  EXPECT_EQ(ReadFile(out), EncodePng(expected));

  run = Run({"render", known_, "--slot", "3", "--scale", "3", "-o", out});
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(Decoded(out).Pixels, Enlarged(RenderScreen(BuiltIn(), SlotOf(known_, 3)), 3).Pixels);

  run = Run({"render", known_, "--slot", "1", "--screen", calls_, "-o", out});
  ASSERT_EQ(run.Status, 0) << run.Err;
  const RgbImage own = Decoded(out);
  ASSERT_EQ(own.Width, 60);
  const Palette slot1 = SlotOf(known_, 1);
  EXPECT_EQ(own.Pixels[0], RedOf(slot1[0x20]));  // the background shows entry 20
  EXPECT_EQ(own.Pixels[2], BlueOf(slot1[0x20]));

  // The sheet: four slots side by side, each under its number.
  run = Run({"render", known_, "--all-slots", "--scale", "2", "-o", out});
  ASSERT_EQ(run.Status, 0) << run.Err;
  const RgbImage sheet = Decoded(out);
  EXPECT_EQ(sheet.Width, 16 + 4 * (PhoneScreenWidth * 2 + 16));
  const RgbImage second = Enlarged(RenderScreen(BuiltIn(), SlotOf(known_, 2)), 2);
  const int left = 16 + (PhoneScreenWidth * 2 + 16), top = sheet.Height - 16 - second.Height;
  for (int y = 0; y < second.Height; y += 37)
    for (int x = 0; x < second.Width; x += 23)
      for (int c = 0; c < 3; ++c)
        ASSERT_EQ(sheet.Pixels[static_cast<std::size_t>(((top + y) * sheet.Width + left + x) * 3 + c)],
                  second.Pixels[static_cast<std::size_t>((y * second.Width + x) * 3 + c)])
            << x << "," << y;
}

TEST_F(ScreensCliTest, RenderRefusesWhatItCannotDraw) {
  struct Refused {
    std::vector<std::string> Args;
    int Status;
    const char* ErrPart;
  };
  const std::string out = (dir_ / "x.png").string();
  const Refused cases[] = {
      {{"render", known_, "-o", out}, 2, "render needs --slot N or --all-slots"},
      {{"render", known_, "--slot", "1", "--all-slots", "-o", out}, 2, "cannot both be given"},
      {{"render", known_, "--slot", "1"}, 2, "-o OUT.png is required"},
      {{"render", known_, "--slot", "1", "--scale", "17", "-o", out}, 2, "--scale takes a whole number from 1 to 16"},
      {{"render", known_, "--slot", "1", "--screen", calls_, "--screen", calls_, "-o", out},
       2,
       "--screen is given more than once"},
      {{"render", known_, "--slot", "6", "-o", out}, 1, "slot 6"},
  };
  for (const Refused& c : cases) {
    const CliRun r = Run(c.Args);
    EXPECT_EQ(r.Status, c.Status) << c.ErrPart << "\n" << r.Err;
    EXPECT_NE(r.Err.find(c.ErrPart), std::string::npos) << r.Err;
  }
  EXPECT_FALSE(fs::exists(out));
}

}  // namespace
}  // namespace swatchcraft::clitest
