// The file library on its own: a write that was told what it replaces stops when the file is no
// longer that one, and names of any bytes reach the system unchanged.

#include "files/file_io.h"
#include "files/file_system.h"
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
      {"replaced by another file",
       [](const fs::path& p) { Put(p.string() + ".new", "AAAA"), fs::rename(p.string() + ".new", p); }},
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

// The content of a file changed just before its read is checked as well only where the file
// system's times may not have moved: by statfs type, anything unknown counted as coarse.
TEST(FileTimes, TheContentCheckIsForFileSystemsWithCoarseTimes) {
  using filesystem::TimeGrain;
  const struct {
    const char* what;
    std::uint64_t type;
    TimeGrain grain;
  } cases[] = {
      {"ext4", 0xEF53, TimeGrain::Fine},          {"XFS", 0x58465342, TimeGrain::Fine},
      {"Btrfs", 0x9123683E, TimeGrain::Fine},     {"tmpfs", 0x01021994, TimeGrain::Fine},
      {"F2FS", 0xF2F52010, TimeGrain::Fine},      {"overlayfs", 0x794C7630, TimeGrain::Fine},
      {"FAT", 0x4D44, TimeGrain::Coarse},         {"exFAT", 0x2011BAB0, TimeGrain::Coarse},
      {"HFS+", 0x482B, TimeGrain::Coarse},        {"HFS", 0x4244, TimeGrain::Coarse},
      {"NFS", 0x6969, TimeGrain::Coarse},         {"SMB", 0x517B, TimeGrain::Coarse},
      {"SMB2", 0xFE534D42, TimeGrain::Coarse},    {"CIFS", 0xFF534D42, TimeGrain::Coarse},
      {"FUSE", 0x65735546, TimeGrain::Coarse},    {"9P", 0x01021997, TimeGrain::Coarse},
      {"unknown", 0x12345678, TimeGrain::Coarse}, {"zero", 0, TimeGrain::Coarse},
  };
  for (const auto& c : cases) EXPECT_EQ(filesystem::TimeGrainOf(c.type), c.grain) << c.what;

  const std::int64_t fine = filesystem::RecentMarginNs(TimeGrain::Fine);
  EXPECT_EQ(filesystem::RecentMarginNs(TimeGrain::Coarse), std::int64_t{2} * 1000000000);
  EXPECT_GT(fine, 0);
  EXPECT_LE(fine, std::int64_t{20} * 1000000);  // two ticks of at most 10 ms

  // Recent exactly when either time lies within the margin before the read's start.
  const std::int64_t start = std::int64_t{1700000000} * 1000000000;
  const auto stamp = [&](std::int64_t modified, std::int64_t changed, std::int64_t margin) {
    struct stat info {};
    info.st_mtim = {static_cast<time_t>(modified / 1000000000), static_cast<long>(modified % 1000000000)};
    info.st_ctim = {static_cast<time_t>(changed / 1000000000), static_cast<long>(changed % 1000000000)};
    return filesystem::StampOf(info, start, margin).Recent;
  };
  for (const std::int64_t margin : {fine, filesystem::RecentMarginNs(TimeGrain::Coarse)}) {
    EXPECT_TRUE(stamp(start - margin, 0, margin));
    EXPECT_TRUE(stamp(0, start - margin, margin));
    EXPECT_TRUE(stamp(start + 5, start + 5, margin));
    EXPECT_FALSE(stamp(start - margin - 1, start - margin - 1, margin));
  }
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
