// Reading and patching palette DLLs on disk on their own: the search only with consent, the
// empty target filled from the DLL read last, and a patch that leaves a file changed meanwhile.

#include "palette_dll_files/dll_file.h"

#include "files/native_path.h"
#include "tests/support/dll_bytes.h"
#include "tests/support/file_bytes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace swatchcraft {
namespace {

namespace fs = std::filesystem;
using testdll::Bytes;
using testdll::DllBytes;

class DllFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "swatchcraft-dll-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  QString Put(const std::string& name, const Bytes& bytes) {
    testfiles::WriteFile(dir_ / name, bytes);
    return PathFromNative((dir_ / name).string());
  }
  Bytes Read(const std::string& name) { return testfiles::ReadFile(dir_ / name); }

  fs::path dir_;
};

PaletteSlots Tagged(std::uint8_t from) {
  PaletteSlots palettes{};
  for (int s = 0; s < SlotCount; ++s)
    palettes[static_cast<std::size_t>(s)] = testdll::TaggedPalette(static_cast<std::uint8_t>(from + s));
  return palettes;
}

TEST_F(DllFileTest, TheSearchIsAskedForOnlyForAnotherSize) {
  const std::int64_t base = 700;
  const Bytes searched = testdll::FileWithPalettes(base + 2 * PaletteStride + PaletteBlockSize, base, {1, 2, 3});
  const struct {
    const char* what;
    Bytes bytes;
    bool answer;
    int asked;
    DllFile::State state;
    int shown;
  } cases[] = {
      {"known size", testdll::FileWithPalettes(KnownDllSize, FirstPaletteOffset, {1, 2, 3, 4}), false, 0,
       DllFile::State::Located, 4},
      {"another size, searched", searched, true, 1, DllFile::State::Located, 3},
      {"another size, declined", searched, false, 1, DllFile::State::SearchDeclined, 0},
      {"no signature", DllBytes::Filled(9000, 0x3C), true, 1, DllFile::State::NotFound, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int asked = 0;
    const DllFile file = OpenDllFile(Put("a.dll", c.bytes), [&] { return ++asked, c.answer; });
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(file.What, c.state);
    EXPECT_EQ(file.File.Bytes, c.bytes);
    PaletteSlots palettes = Tagged(0xE0);
    const PaletteSlots before = palettes;
    EXPECT_EQ(file.ReadSlots(palettes).ShownSlotCount, c.shown);
    if (c.shown == 0)
      EXPECT_EQ(palettes, before);
    else
      EXPECT_EQ(palettes[0], testdll::TaggedPalette(1));
  }
  const DllFile missing = OpenDllFile(PathFromNative((dir_ / "none.dll").string()), [] { return true; });
  EXPECT_EQ(missing.What, DllFile::State::Unreadable);
  EXPECT_NE(missing.Error.NativeText().find("none.dll\": No such file"), std::string::npos)
      << missing.Error.NativeText();
}

TEST_F(DllFileTest, AnEmptyTargetIsPatchedOverACopyOfTheLastDll) {
  const Bytes last = testdll::FileWithPalettes(KnownDllSize, FirstPaletteOffset, {1, 2, 3, 4});
  const QString lastDll = Put("last.dll", last);
  const QString target = Put("new.dll", {});
  const PaletteSlots palettes = Tagged(0x90);
  const DllPatch patch = PatchDllFile(
      target, lastDll, [] { return false; }, palettes, 2);
  ASSERT_TRUE(patch.Replaced) << patch.Error.NativeText();
  EXPECT_EQ(patch.Written, 2);
  Bytes expected = last;
  testdll::PutPalette(expected, testdll::PlaceOffset(1), palettes[0]);
  testdll::PutPalette(expected, testdll::PlaceOffset(2), palettes[1]);
  EXPECT_EQ(Read("new.dll"), expected);
  EXPECT_EQ(Read("last.dll"), last);
}

// The consent is asked between the read and the write: a file changed then is left alone.
TEST_F(DllFileTest, APatchLeavesAFileChangedSinceItWasRead) {
  const std::int64_t base = 700;
  const QString target = Put("t.dll", testdll::FileWithPalettes(base + PaletteBlockSize + 4096, base, {1}));
  const Bytes meanwhile = DllBytes::Filled(100, 0x77);
  const DllPatch patch = PatchDllFile(
      target, {}, [&] { return Put("t.dll", meanwhile), true; }, Tagged(0x90), 1);
  EXPECT_TRUE(patch.Target.Located());
  EXPECT_FALSE(patch.Replaced);
  EXPECT_EQ(patch.Written, 0);
  EXPECT_EQ(patch.Error.NativeText(),
            "\"" + (dir_ / "t.dll").string() + "\" changed while it was being patched; nothing was written");
  EXPECT_EQ(Read("t.dll"), meanwhile);
}

// The signature question comes before anything is written, the copy of a new target included;
// the slots to write may come from the target as read.
TEST_F(DllFileTest, TheQuestionsComeBeforeAnyWrite) {
  const Bytes last = testdll::FileWithPalettes(KnownDllSize, FirstPaletteOffset, {1, 2, 3, 4});
  PaletteSlots edited = Tagged(0x90);
  edited[1][1] = 0x00123456;  // slot 2 loses its signature
  DllPatchRequest request;
  request.Path = Put("new.dll", {});
  request.CopyWhenEmpty = Put("last.dll", last);
  int asked = 0;
  request.PatchAnyway = [&](int lost, int written) {
    EXPECT_EQ(lost, 2);
    EXPECT_EQ(written, 4);
    return ++asked, false;
  };
  EXPECT_EQ(PatchDllFile(request, edited, 4).What, DllPatch::Outcome::Declined);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(Read("new.dll").empty()) << "no copy made";

  // Yes once is Yes for the copy and the patch; Prepare sees the copy and picks what is written.
  request.PatchAnyway = [&](int, int) { return ++asked, true; };
  request.Prepare = [&](const DllFile& target, PaletteSlots& palettes, int& shown) {
    EXPECT_EQ(target.File.Bytes, last);
    shown = target.ReadSlots(palettes).ShownSlotCount;
    palettes[1] = edited[1];
    return true;
  };
  request.Write = PatchWrite::WhenChanged;
  const DllPatch patch = PatchDllFile(request, edited, 4);
  EXPECT_EQ(patch.What, DllPatch::Outcome::Replaced);
  EXPECT_EQ(asked, 2);
  Bytes expected = last;
  testdll::PutPalette(expected, testdll::PlaceOffset(2), edited[1]);
  EXPECT_EQ(Read("new.dll"), expected);

  // The same bytes again: left as they are.
  request.Prepare = [&](const DllFile& target, PaletteSlots& palettes, int& shown) {
    shown = target.ReadSlots(palettes).ShownSlotCount;
    return true;
  };
  EXPECT_EQ(PatchDllFile(request, {}, 0).What, DllPatch::Outcome::Unchanged);
}

}  // namespace
}  // namespace swatchcraft
