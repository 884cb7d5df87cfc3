// Every name the file system allows can be written: the temporary file beside a target has a
// short name of its own, so a target named up to the 255-byte limit is patched and saved by the
// window and the tool alike, and nothing is left beside it.

#include "tests/reliability/dll_fixtures.h"
#include "tests/support/process_runner.h"

#include "palette_formats/jasc_pal.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace swatchcraft::reliability {

using namespace testproc;
namespace {

struct LongName {
  const char* Row;
  std::string Stem;  // the name without its extension
};

std::string Repeat(const std::string& piece, std::size_t times) {
  std::string s;
  for (std::size_t i = 0; i < times; ++i) s += piece;
  return s;
}

// Names of 1, 200, 248, 249 and 255 bytes with their four-byte extension, and names at the limit
// in two- and three-byte letters (é, €) and with a four-byte one (an emoji) at its end.
std::vector<LongName> Names() {
  return {{"Bytes1", ""},
          {"Bytes200", Repeat("a", 196)},
          {"Bytes248", Repeat("b", 244)},
          {"Bytes249", Repeat("c", 245)},
          {"Bytes255", Repeat("d", 251)},
          {"TwoByteLetters255", "x" + Repeat("\xc3\xa9", 125)},
          {"ThreeByteLetters255", "xx" + Repeat("\xe2\x82\xac", 83)},
          {"FourByteLetterLast255", Repeat("e", 247) + "\xf0\x9f\x8e\xa8"}};
}

std::vector<std::string> Listing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

void PrintTo(const LongName& name, std::ostream* out) { *out << name.Row; }

class LongNames : public ::testing::TestWithParam<LongName> {};

TEST_P(LongNames, ArePatchedAndSavedByTheWindowAndTheTool) {
  ScratchFolder scratch("swatchcraft-long");
  const fs::path files = scratch.Path() / "files";
  fs::create_directory(files);
  const std::string settings = (scratch.Path() / "s.ini").string();
  const fs::path source = scratch.Path() / "source.dll";
  WriteFile(source, KnownDll(3));
  // ".dll" and ".pal" keep the name a palette DLL or a JASC-PAL file. The one-byte name is the
  // palette DLL's: the window's save dialog adds ".pal" to a name without an extension.
  const std::string& stem = GetParam().Stem;
  const std::string dllName = stem.empty() ? "z" : stem + ".dll";
  const std::string palName = stem.empty() ? "y.pal" : stem + ".pal";
  ASSERT_LE(dllName.size(), 255u);
  ASSERT_LE(palName.size(), 255u);
  const fs::path dll = files / dllName;
  const fs::path pal = files / palName;

  WriteFile(dll, KnownDll(9));
  const Outcome patch =
      RunProcess(scratch.Path(), {SWATCHCRAFT_DRIVER, settings, "patch", source.string(), dll.string()});
  EXPECT_EQ(patch.Status, 0) << patch.Err;
  for (const std::string& line : DialogLog(patch)) EXPECT_FALSE(line.starts_with("error:")) << line;
  EXPECT_TRUE(ReadFile(dll) == Patched(KnownDll(9), ReadFile(source))) << "the window did not patch it";

  const Outcome save = RunProcess(scratch.Path(), {SWATCHCRAFT_DRIVER, settings, "save", pal.string()});
  for (const std::string& line : DialogLog(save)) EXPECT_FALSE(line.starts_with("error:")) << line;
  EXPECT_EQ(ReadText(pal), JascPalText(ThreeColours())) << "the window did not save it";

  fs::remove(pal);
  const Outcome exported = RunProcess(
      scratch.Path(), {SWATCHCRAFT_CLI, "export", dll.string(), "--slot", "1", "--format", "jasc", "-o", pal.string()});
  EXPECT_EQ(exported.Status, 0) << exported.Err;
  const Outcome imported =
      RunProcess(scratch.Path(), {SWATCHCRAFT_CLI, "import", pal.string(), "--slot", "2", dll.string()});
  EXPECT_EQ(imported.Status, 0) << imported.Err;
  EXPECT_FALSE(exported.Err.find("Unknown error") != std::string::npos ||
               imported.Err.find("Unknown error") != std::string::npos);

  std::vector<std::string> expected{dllName, palName};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Listing(files), expected) << "a temporary file was left beside the targets";
}

INSTANTIATE_TEST_SUITE_P(UpToTheLimit, LongNames, ::testing::ValuesIn(Names()),
                         [](const auto& test) { return std::string(test.param.Row); });

}  // namespace
}  // namespace swatchcraft::reliability
