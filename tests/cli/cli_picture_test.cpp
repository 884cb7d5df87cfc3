// swatchcraft-cli's palette from a picture: import --from-image and dump --from-image, run as a
// user runs them on pictures the test draws (Qt Gui writes them; the tool reads them its way).

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cstdio>
#include <set>

#include <sys/stat.h>

#include "tests/cli/cli_fixtures.h"

namespace swatchcraft::clitest {
namespace {

class CliPictureTest : public CliFolderTest {
 protected:
  void SetUp() override {
    CliFolderTest::SetUp();
    known_ = Put("known.dll", FileWithPalettes(KnownDllSize, FirstPaletteOffset, {1, 2, 3, 4}));
  }

  Palette SlotOf(int slot) const { return testdll::EntriesAt(ReadFile(known_), testdll::PlaceOffset(slot)); }

  std::string SavePicture(const QImage& image, const std::string& name) {
    const std::string path = (dir_ / name).string();
    EXPECT_TRUE(image.save(QString::fromStdString(path), "png"));
    return path;
  }

  // Black, a dark red, a mid grey and white on a 4 x 2 picture, the second row with one more
  // colour that is too transparent to count.
  std::string FourColours() {
    QImage image(4, 2, QImage::Format_ARGB32);
    image.fill(qRgba(0, 0, 255, 127));
    image.setPixel(0, 0, qRgb(255, 255, 255));
    image.setPixel(1, 0, qRgb(128, 128, 128));
    image.setPixel(2, 0, qRgb(120, 0, 0));
    image.setPixel(3, 0, qRgb(0, 0, 0));
    image.setPixel(0, 1, qRgba(128, 128, 128, 200));
    return SavePicture(image, "four.png");
  }

  std::string known_;
};

// The four colours dark to light: black, the dark red, the grey, white.
const std::vector<PaletteEntry> FourDarkToLight{EntryOf(0, 0, 0), EntryOf(120, 0, 0), EntryOf(128, 128, 128),
                                                EntryOf(255, 255, 255)};

TEST_F(CliPictureTest, ImportPutsThePicturesColoursFromTheEntryOn) {
  const std::string picture = FourColours();
  struct Case {
    const char* Name;
    std::vector<std::string> Extra;
    int At;
    const char* ErrPart;  // empty: no warning
  } cases[] = {
      {"from entry 00, the rest of the slot asked", {}, 0, "has only 4 distinct colours; entries 04-FF of slot 2 keep"},
      {"from entry 1A", {"--at", "1A"}, 0x1A, "entries 1E-FF"},
      {"exactly four asked, lower-case entry", {"--at", "fc", "--colours", "4"}, 0xFC, ""},
      {"more asked than it has", {"--colours=10", "--at=F0"}, 0xF0, "entries F4-F9 of slot 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    WriteFile(known_, FileWithPalettes(KnownDllSize, FirstPaletteOffset, {1, 2, 3, 4}));
    std::vector<std::string> args{"import", "--from-image", picture, "--slot", "2", known_};
    args.insert(args.end(), c.Extra.begin(), c.Extra.end());
    const CliRun run = Run(args);
    ASSERT_EQ(run.Status, 0) << run.Err;
    if (*c.ErrPart)
      EXPECT_NE(run.Err.find(c.ErrPart), std::string::npos) << run.Err;
    else
      EXPECT_EQ(run.Err, "");
    EXPECT_NE(run.Out.find("write slot 2 at offset"), std::string::npos) << run.Out;  // import's own report
    // Entries 00 and 01 written over slot 2's signature: warned as import from a palette file does.
    EXPECT_EQ(run.Err.find("entries 0 and 1 of slot 2 are no longer the palette signature") != std::string::npos,
              c.At == 0)
        << run.Err;
    Palette expected = TaggedPalette(2);
    for (int k = 0; k < 4; ++k)
      expected[static_cast<std::size_t>(c.At + k)] = FourDarkToLight[static_cast<std::size_t>(k)];
    EXPECT_EQ(SlotOf(2), expected);
    EXPECT_EQ(SlotOf(1), TaggedPalette(1));
    EXPECT_EQ(SlotOf(3), TaggedPalette(3));
  }
}

TEST_F(CliPictureTest, DumpPrintsWhatImportWouldTake) {
  // A gradient of 64 x 64 colours: more than asked, so the quantizer chooses.
  QImage image(64, 64, QImage::Format_RGB32);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) image.setPixel(x, y, qRgb(x * 4, y * 4, 255 - x * 2));
  const std::string picture = SavePicture(image, "gradient.png");

  const CliRun dump = Run({"dump", "--from-image", picture, "--colours", "16"});
  ASSERT_EQ(dump.Status, 0) << dump.Err;
  const CliRun hex = Run({"dump", "--hex", "--from-image", picture, "--colours", "16"});
  ASSERT_EQ(hex.Status, 0) << hex.Err;
  ASSERT_EQ(std::count(dump.Out.begin(), dump.Out.end(), '\n'), 16);
  ASSERT_EQ(hex.Out.size(), 16u * 8);
  EXPECT_EQ(dump.Out.substr(0, 3), "00 ");
  EXPECT_EQ(dump.Out.substr(dump.Out.size() - 13, 3), "0F ");
  // The two forms name the same colours, and the same run gives the same bytes.
  for (int k = 0; k < 16; ++k)
    EXPECT_EQ(dump.Out.substr(static_cast<std::size_t>(k) * 13 + 3, 6),
              hex.Out.substr(static_cast<std::size_t>(k) * 8 + 1, 6));
  EXPECT_EQ(Run({"dump", "--from-image", picture, "--colours", "16"}).Out, dump.Out);

  const CliRun import =
      Run({"import", "--from-image", picture, "--colours", "16", "--at", "20", "--slot", "3", known_});
  ASSERT_EQ(import.Status, 0) << import.Err;
  const Palette slot3 = SlotOf(3);
  for (int k = 0; k < 16; ++k) {
    char line[16];
    const PaletteEntry e = slot3[static_cast<std::size_t>(0x20 + k)];
    std::snprintf(line, sizeof line, "#%02X%02X%02X\n", e & 0xFF, (e >> 8) & 0xFF, (e >> 16) & 0xFF);
    EXPECT_EQ(hex.Out.substr(static_cast<std::size_t>(k) * 8, 8), line) << k;
    EXPECT_EQ(e >> 24, 0u) << k;  // the extra byte of every entry written
  }
  EXPECT_EQ(slot3[0x1F], TaggedPalette(3)[0x1F]);
  EXPECT_EQ(slot3[0x30], TaggedPalette(3)[0x30]);

  // Without --colours, dump gives up to 256; the four-colour picture gives its four.
  const CliRun four = Run({"dump", "--from-image", FourColours()});
  EXPECT_EQ(four.Out, "00 000000 00\n01 780000 00\n02 808080 00\n03 FFFFFF 00\n");
}

TEST_F(CliPictureTest, LargePictureCountsEveryPixel) {
  // 4001 x 4000 pixels, more than 16 million: the colour of the odd rows counts as the others
  // do, and a picture of three colours gives exactly those three.
  QImage image(4001, 4000, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      line[x] = y % 2 ? qRgb(0, 255, 0) : x < 2000 ? qRgb(255, 0, 0) : qRgb(0, 0, 255);
  }
  const std::string picture = SavePicture(image, "large.png");
  const CliRun run = Run({"dump", "--from-image", picture, "--hex"});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out, "#0000FF\n#FF0000\n#00FF00\n");
  EXPECT_EQ(run.Err, "");
}

TEST_F(CliPictureTest, RefusalsWriteNothing) {
  const std::string picture = FourColours();
  QImage clear(5, 5, QImage::Format_ARGB32);
  clear.fill(qRgba(255, 0, 0, 100));
  const std::string transparent = SavePicture(clear, "clear.png");
  const std::string text = Put("notes.png", std::string("no picture here\n"));
  const std::string empty = Put("empty.png", std::string());
  const std::string fifo = (dir_ / "pipe.png").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const Bytes before = ReadFile(known_);
  struct Case {
    std::vector<std::string> Args;
    int Status;
    std::string ErrPart;
  };
  const std::string missing = (dir_ / "missing.png").string();
  const Case cases[] = {
      // Pictures that give no colour: exit 1, the message naming the file.
      {{"import", "--from-image", transparent, "--slot", "1", known_}, 1, "no opaque pixel"},
      {{"import", "--from-image", text, "--slot", "1", known_},
       1,
       "cannot read picture \"" + text + "\": it is not a picture"},
      {{"import", "--from-image", empty, "--slot", "1", known_}, 1, empty},
      {{"import", "--from-image", fifo, "--slot", "1", known_}, 1, "not a regular file"},
      {{"import", "--from-image", missing, "--slot", "1", known_}, 1, missing},
      {{"import", "--from-image", dir_.string(), "--slot", "1", known_}, 1, dir_.string()},
      {{"dump", "--from-image", transparent}, 1, transparent},
      // Bad usage: exit 2.
      {{"import", "--from-image", picture, "--colours", "0", "--slot", "1", known_}, 2, "from 1 to 256, not '0'"},
      {{"import", "--from-image", picture, "--colours", "257", "--slot", "1", known_}, 2, "not '257'"},
      {{"import", "--from-image", picture, "--colours", "1x", "--slot", "1", known_}, 2, "not '1x'"},
      {{"import", "--from-image", picture, "--colours", "-3", "--slot", "1", known_}, 2, "not '-3'"},
      {{"import", "--from-image", picture, "--at", "1", "--slot", "1", known_},
       2,
       "two hexadecimal digits, 00 to FF, not '1'"},
      {{"import", "--from-image", picture, "--at", "GG", "--slot", "1", known_}, 2, "not 'GG'"},
      {{"import", "--from-image", picture, "--at", "100", "--slot", "1", known_}, 2, "not '100'"},
      {{"import", "--from-image", picture, "--at", "F0", "--colours", "17", "--slot", "1", known_},
       2,
       "--colours 17 from entry F0 would reach entry 100, past FF"},
      {{"import", "--from-image", picture, "--at", "01", "--colours", "256", "--slot", "1", known_}, 2, "past FF"},
      {{"import", known_, "--colours", "4", "--slot", "1", known_}, 2, "--colours goes with --from-image"},
      {{"import", known_, "--at", "04", "--slot", "1", known_}, 2, "--at goes with --from-image"},
      {{"import", "--from-image", picture, "--from-text", text, "--slot", "1", known_}, 2, "cannot both be given"},
      {{"import", "--from-image", picture, "--from-image", picture, "--slot", "1", known_}, 2, "more than once"},
      {{"import", "--from-image", picture, "--colours", "4", "--colours", "4", "--slot", "1", known_},
       2,
       "more than once"},
      {{"import", "--from-image", picture, "extra.pal", "--slot", "1", known_}, 2, "too many file names"},
      {{"import", "--from-image", picture, "--slot", "1"}, 2, "missing file name"},
      {{"import", "--from-image", picture, known_}, 2, "--slot N is required"},
      {{"import", "--from-image=", "--slot", "1", known_}, 2, "--from-image needs a file name"},
      {{"import", "--slot", "1", known_, "--from-image"}, 2, "needs a value"},
      {{"dump", "--from-image", picture, "--at", "00"}, 2, "unknown option '--at'"},
      {{"dump", "--from-image", picture, "--slot", "1"}, 2, "--slot reads a palette DLL"},
      {{"dump", "--from-image", picture, known_}, 2, "too many file names"},
      {{"export", known_, "--slot", "1", "--from-image", picture}, 2, "unknown option"},
  };
  for (const Case& c : cases) {
    const CliRun run = Run(c.Args);
    EXPECT_EQ(run.Status, c.Status) << c.Args[1] << " " << c.Args[2] << ": " << run.Err;
    EXPECT_NE(run.Err.find(c.ErrPart), std::string::npos) << run.Err;
    EXPECT_EQ(run.Out, "");
  }
  EXPECT_EQ(ReadFile(known_), before);
  // --dry-run reports and writes nothing.
  const CliRun dry = Run({"import", "--from-image", picture, "--slot", "1", known_, "--dry-run"});
  EXPECT_EQ(dry.Status, 0) << dry.Err;
  EXPECT_NE(dry.Out.find("slot 1 01 780000 00 was"), std::string::npos) << dry.Out;
  EXPECT_EQ(ReadFile(known_), before);
}

}  // namespace
}  // namespace swatchcraft::clitest
