// The file library on its own: a write that was told what it replaces stops when the file is no
// longer that one, and names of any bytes reach the system unchanged.

#include "files/file_io.h"
#include "files/native_path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace swatchcraft {
namespace {

namespace fs = std::filesystem;

class FileIo : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "swatchcraft-files-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }
  static void Put(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  static std::string Text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  fs::path dir_;
};

TEST_F(FileIo, AWriteStopsWhenTheFileIsNoLongerTheOneRead) {
  const fs::path path = dir_ / "target.dll";
  const QString name = PathFromNative(path.string());
  const struct {
    const char* what;
    void (*change)(const fs::path&);
  } changes[] = {
      {"rewritten at once, same size", [](const fs::path& p) { Put(p, "BBBB"); }},
      {"grown", [](const fs::path& p) { Put(p, "AAAAA"); }},
      {"removed", [](const fs::path& p) { fs::remove(p); }},
      {"replaced by another file", [](const fs::path& p) { Put(p.string() + ".new", "AAAA"), fs::rename(p.string() + ".new", p); }},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.what);
    Put(path, "AAAA");
    FileError error;
    const auto read = ReadWholeFile(name, error);
    ASSERT_TRUE(read);
    c.change(path);
    const std::string now = fs::exists(path) ? Text(path) : "";
    EXPECT_FALSE(WriteWholeFile(name, std::string_view("patched"), error, &read->Stamp));
    EXPECT_EQ(error.What, FileError::Kind::Changed);
    EXPECT_EQ(error.NativeText(), "\"" + path.string() + "\" changed since it was read; nothing was written");
    EXPECT_EQ(fs::exists(path) ? Text(path) : "", now);
  }
  // Unchanged, and a read that found the file empty: the write goes through.
  for (const char* old : {"AAAA", ""}) {
    Put(path, old);
    FileError error;
    const auto read = ReadWholeFile(name, error);
    ASSERT_TRUE(read);
    EXPECT_TRUE(WriteWholeFile(name, std::string_view("patched"), error, &read->Stamp)) << error.NativeText();
    EXPECT_EQ(Text(path), "patched");
  }
  // A file read empty that has bytes by the time of the write is not taken for empty.
  Put(path, "");
  FileError error;
  const auto empty = ReadWholeFile(name, error);
  ASSERT_TRUE(empty);
  Put(path, "written meanwhile");
  EXPECT_FALSE(WriteWholeFile(name, std::string_view("copy"), error, &empty->Stamp));
  EXPECT_EQ(Text(path), "written meanwhile");
}

TEST(NativePaths, EveryByteComesBack) {
  for (const std::string& bytes : {std::string("plain.dll"), std::string("caf\xc3\xa9.dll"), std::string("caf\xe9.dll"),
                                  std::string("\xff\xfe\x80"), std::string("\xed\xb2\x80 encoded surrogate")}) {
    SCOPED_TRACE(bytes);
    EXPECT_EQ(NativePath(PathFromNative(bytes)), bytes);
  }
  EXPECT_EQ(PathFromNative("caf\xc3\xa9"), QStringLiteral("caf\u00e9"));
  EXPECT_EQ(DisplayPath(PathFromNative("caf\xe9")), QStringLiteral("caf\ufffd"));
  EXPECT_FALSE(NativePath(QString(QChar(0xD800))));  // a lone surrogate no byte stands for
}

}  // namespace
}  // namespace swatchcraft
