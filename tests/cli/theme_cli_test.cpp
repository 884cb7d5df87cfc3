// swatchcraft-cli theme on pictures the test draws (Qt Gui writes them) and palette DLLs it
// writes: what a real run writes (the dry run's theme, the role entries alone, their extra bytes
// kept), the variants and candidates, exit 0, 1, 2 and 4, the one-colour note, and pictures the
// reader refuses.

#include <gtest/gtest.h>

#include <QImage>

#include <sstream>

#include "tests/cli/cli_fixtures.h"
#include "tests/support/drawn_pictures.h"
#include "tests/support/hostile_pictures.h"

namespace swatchcraft::clitest {
namespace {

constexpr int RoleEntries[] = {0xD6, 0xFF, 0xF4, 0xE5, 0xE9, 0xEF, 0xED};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

double Lightness(PaletteEntry c) {  // relative luminance is enough to tell dark from light
  return 0.2126 * RedOf(c) + 0.7152 * GreenOf(c) + 0.0722 * BlueOf(c);
}

class ThemeCliTest : public CliFolderTest {
 protected:
  void SetUp() override {
    CliFolderTest::SetUp();
    // Slot 1 tagged in every byte, extra bytes included, so any stray or lost byte shows.
    dll_ = Put("theme.dll", FileWithPalettes(KnownDllSize, FirstPaletteOffset, {1, 2, 3, 4}));
    dusk_ = Save(test::DuskSky(), "dusk.png");
  }

  std::string Save(const test::DrawnPicture& picture, const std::string& name) {
    QImage image(picture.Width, picture.Height, QImage::Format_RGB32);
    for (int y = 0; y < picture.Height; ++y)
      for (int x = 0; x < picture.Width; ++x) {
        const PaletteEntry c = picture.Pixels[static_cast<std::size_t>(y * picture.Width + x)];
        image.setPixel(x, y, qRgb(RedOf(c), GreenOf(c), BlueOf(c)));
      }
    const std::string path = (dir_ / name).string();
    EXPECT_TRUE(image.save(QString::fromStdString(path), "png"));
    return path;
  }
  Palette Slot1() const { return testdll::EntriesAt(ReadFile(dll_), testdll::PlaceOffset(1)); }

  std::string dll_, dusk_;
};

TEST_F(ThemeCliTest, DryRunShowsExactlyWhatTheRealRunWritesAndOnlyTheRoleEntriesChange) {
  const Bytes before = ReadFile(dll_);
  const Palette old = Slot1();
  const CliRun dry = Run({"theme", "--from-image", dusk_, "--slot", "1", dll_, "--dry-run"});
  ASSERT_EQ(dry.Status, 0) << dry.Err;
  EXPECT_EQ(ReadFile(dll_), before) << "a dry run writes nothing";
  const std::vector<std::string> lines = Lines(dry.Out);
  // The source, a note, seven role lines, then per vision its line and the eight pairs of the
  // built-in picture (the seven and the text on the title gradient).
  ASSERT_EQ(lines.size(), 1u + 1 + 7 + 5 * 9) << dry.Out;
  EXPECT_TRUE(lines[0].starts_with("source #")) << lines[0];
  // The dusk is a dark picture, but the built-in picture's text is drawn on its light title
  // gradient too, so only a light theme passes there; the note says so.
  EXPECT_TRUE(lines[0].ends_with(" variant light")) << lines[0];
  EXPECT_EQ(lines[1],
            "note: the dark variant, nearer the picture's lightness, cannot pass on these screens; the light "
            "one is given");
  for (std::size_t v = 0; v < 5; ++v)
    for (std::size_t k = 0; k < 8; ++k) EXPECT_TRUE(lines[10 + v * 9 + k].ends_with(" pass")) << lines[10 + v * 9 + k];

  const CliRun real = Run({"theme", "--from-image", dusk_, "--slot", "1", dll_});
  ASSERT_EQ(real.Status, 0) << real.Err;
  EXPECT_EQ(real.Out, dry.Out);
  const Palette now = Slot1();
  for (int n = 0; n < PaletteSize; ++n) {
    const auto e = static_cast<std::size_t>(n);
    const bool role = std::find(std::begin(RoleEntries), std::end(RoleEntries), n) != std::end(RoleEntries);
    if (!role) {
      EXPECT_EQ(now[e], old[e]) << n;
    }
    EXPECT_EQ(ExtraOf(now[e]), ExtraOf(old[e])) << n;
  }
  // Each role line says the colour now in the file: "FF #old -> #new background".
  for (std::size_t k = 2; k <= 8; ++k) {
    const int entry = std::stoi(lines[k].substr(0, 2), nullptr, 16);
    EXPECT_EQ(lines[k].substr(15, 6), SixHexDigits(now[static_cast<std::size_t>(entry)]).Text()) << lines[k];
  }
  // Every other palette of the file is as it was.
  const Bytes after = ReadFile(dll_);
  ASSERT_EQ(after.size(), before.size());
  const auto first = static_cast<std::size_t>(testdll::PlaceOffset(1)), last = first + PaletteSize * 4;
  for (std::size_t i = 0; i < after.size(); ++i)
    if (i < first || i >= last) {
      EXPECT_EQ(after[i], before[i]) << "byte " << i;
    }

  // The same picture again gives the same bytes: a second run has nothing to change.
  ASSERT_EQ(Run({"theme", "--from-image", dusk_, "--slot", "1", dll_}).Status, 0);
  EXPECT_EQ(ReadFile(dll_), after);
}

TEST_F(ThemeCliTest, VariantCandidateAndScreenDoWhatTheySay) {
  const auto themed = [&](std::vector<std::string> extra) {
    std::vector<std::string> args{"theme", "--from-image", dusk_, "--slot", "1", dll_, "--json"};
    args.insert(args.end(), extra.begin(), extra.end());
    const CliRun run = Run(args);
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_NE(run.Out.find("\"solved\":true,\"written\":true"), std::string::npos) << run.Out;
    return Slot1();
  };
  const Palette light = themed({"--variant", "light"});
  EXPECT_GT(Lightness(light[0xFF]), 200);
  EXPECT_LT(Lightness(light[0xD6]), 60);
  const Palette second = themed({"--variant", "light", "--candidate", "2"});
  EXPECT_NE(RgbOf(second[0xFF]), RgbOf(light[0xFF]));

  // Dark asked for on the built-in picture cannot pass (its title): exit 4, nothing written.
  const Bytes before = ReadFile(dll_);
  const CliRun dark = Run({"theme", "--from-image", dusk_, "--slot", "1", dll_, "--variant", "dark"});
  EXPECT_EQ(dark.Status, 4) << dark.Err;
  EXPECT_NE(dark.Out.find("on the title gradient"), std::string::npos) << dark.Out;
  EXPECT_EQ(ReadFile(dll_), before);

  // On an own screen (a page 20, a word 10 on it, a box 30 carrying a word 11) dark passes, and
  // only the entries it draws change.
  QImage screen(60, 40, QImage::Format_Indexed8);
  QList<QRgb> table;
  for (int i = 0; i < 256; ++i) table << qRgb(i, i, 255 - i);
  screen.setColorTable(table);
  screen.fill(0x20);
  const char* word[] = {"1   1 111 1   ", "1   1  1  1   ", "11111  1  1   ", "1   1  1  1   ", "1   1 111 1111"};
  for (int y = 15; y < 36; ++y)
    for (int x = 8; x < 48; ++x) screen.setPixel(x, y, 0x30);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 14; ++x)
      if (word[y][x] == '1') {
        screen.setPixel(3 + x, 3 + y, 0x10);
        screen.setPixel(15 + x, 22 + y, 0x11);
      }
  const std::string own = (dir_ / "own.png").string();
  ASSERT_TRUE(screen.save(QString::fromStdString(own)));
  const Palette old = Slot1();
  const Palette ownDark = themed({"--variant", "dark", "--screen", own});
  EXPECT_LT(Lightness(ownDark[0x20]), 60);
  EXPECT_GT(Lightness(ownDark[0x10]), 200);
  for (int n = 0; n < PaletteSize; ++n)
    if (n != 0x10 && n != 0x11 && n != 0x20 && n != 0x30) {
      EXPECT_EQ(ownDark[static_cast<std::size_t>(n)], old[static_cast<std::size_t>(n)]) << n;
    }
}

TEST_F(ThemeCliTest, APictureOfOneColourStillGivesALegibleThemeAndSaysSo) {
  const std::string one = Save(test::OneColour(test::DrawnRgb(30, 110, 70)), "one.png");
  const CliRun run = Run({"theme", "--from-image", one, "--slot", "1", dll_});
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_NE(run.Out.find("note: the picture has one colour"), std::string::npos) << run.Out;
  EXPECT_EQ(run.Out.find(" fail"), std::string::npos) << run.Out;
  const std::string greys = Save(test::Greys(), "greys.png");
  const CliRun grey = Run({"theme", "--from-image", greys, "--slot", "1", dll_, "--json"});
  ASSERT_EQ(grey.Status, 0) << grey.Err;
  EXPECT_NE(grey.Out.find("\"one_colour\":false,\"colourful\":false"), std::string::npos) << grey.Out;
}

TEST_F(ThemeCliTest, WhatCannotPassIsWrittenOnlyWithPartial) {
  // At AAA the text on the menu and on the highlight, and the highlight on the menu, cannot all pass.
  const Bytes before = ReadFile(dll_);
  const CliRun refused =
      Run({"theme", "--from-image", dusk_, "--slot", "1", dll_, "--level", "AAA", "--vision", "normal"});
  EXPECT_EQ(refused.Status, 4) << refused.Err;
  EXPECT_NE(refused.Err.find("nothing written"), std::string::npos) << refused.Err;
  EXPECT_EQ(ReadFile(dll_), before);
  const CliRun partial =
      Run({"theme", "--from-image", dusk_, "--slot", "1", dll_, "--level", "AAA", "--vision", "normal", "--partial"});
  EXPECT_EQ(partial.Status, 4) << partial.Err;
  EXPECT_NE(ReadFile(dll_), before);
}

TEST_F(ThemeCliTest, BadOptionsAndPicturesTheReaderRefusesChangeNothing) {
  const Bytes before = ReadFile(dll_);
  const std::string dusk = dusk_;
  const std::string text = Put("notes.png", std::string("not a picture\n"));
  const std::string svg = Put("other.svg", std::string(hostile::SvgReferring(QStringLiteral("dusk.png")).constData()));
  const std::string one = Save(test::OneColour(test::DrawnRgb(9, 9, 9)), "one.png");
  struct Case {
    std::vector<std::string> Args;
    int Status;
    const char* ErrPart;
  };
  const Case cases[] = {
      {{"theme", "--slot", "1", dll_}, 2, "--from-image PICTURE is required"},
      {{"theme", "--from-image", dusk, dll_}, 2, "--slot N is required"},
      {{"theme", "--from-image", dusk, "--slot", "1", dll_, "--variant", "dim"}, 2, "takes dark or light"},
      {{"theme", "--from-image", dusk, "--slot", "1", dll_, "--candidate", "0"}, 2, "candidate number from 1 to 6"},
      {{"theme", "--from-image", dusk, "--slot", "1", dll_, "--vision", "blue"}, 2, "--vision"},
      {{"theme", "--from-image", one, "--slot", "1", dll_, "--candidate", "2"}, 1, "gives 1 candidate, not 2"},
      {{"theme", "--from-image", text, "--slot", "1", dll_}, 1, "notes.png"},
      {{"theme", "--from-image", svg, "--slot", "1", dll_}, 1, "other.svg"},
      {{"theme", "--from-image", (dir_ / "missing.png").string(), "--slot", "1", dll_}, 1, "missing.png"},
      {{"theme", "--from-image", dir_.string(), "--slot", "1", dll_}, 1, "nothing written"},
      {{"theme", "--from-image", dusk, "--slot", "7", dll_}, 1, "slot 7"},
  };
  for (const Case& c : cases) {
    const CliRun run = Run(c.Args);
    EXPECT_EQ(run.Status, c.Status) << c.Args.back() << " " << run.Err;
    EXPECT_NE(run.Err.find(c.ErrPart), std::string::npos) << run.Err;
    EXPECT_EQ(ReadFile(dll_), before);
  }
}

}  // namespace
}  // namespace swatchcraft::clitest
