// The window (through its dialog seam, in a process of its own) and swatchcraft-cli against a
// hostile file system: FIFOs, devices, sockets, links to each, dangling links, loops, hard
// links and names that are not UTF-8. Nothing that is not a regular file is replaced, nothing
// blocks, a link stays a link, and every refusal names the path and the reason.

#include "tests/reliability/dll_fixtures.h"
#include "tests/support/process_runner.h"

#include "palette_formats/jasc_pal.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>

namespace swatchcraft::reliability {

using namespace testproc;
namespace {

enum class Node { Fifo, Device, Socket, LinkToFifo, LinkToDevice, LinkToSocket, Dangling, Loop };
enum class Op { WindowOpen, WindowPatch, WindowSave, WindowComment, CliInfo, CliExport, CliImport };

struct NodeRow {
  Node Kind;
  const char* Name;
  const char* Reason;  // the reason every command gives, or none where the command differs
};

const NodeRow NodeRows[] = {
    {Node::Fifo, "Fifo", "it is not a regular file but a FIFO"},
    {Node::Device, "Device", "it is not a regular file but a character device"},
    {Node::Socket, "Socket", "it is not a regular file but a socket"},
    {Node::LinkToFifo, "LinkToFifo", "it is not a regular file but a FIFO"},
    {Node::LinkToDevice, "LinkToDevice", "it is not a regular file but a character device"},
    {Node::LinkToSocket, "LinkToSocket", "it is not a regular file but a socket"},
    {Node::Dangling, "Dangling", nullptr},
    {Node::Loop, "Loop", "Too many levels of symbolic links"},
};
const Op Ops[] = {Op::WindowOpen, Op::WindowPatch, Op::WindowSave, Op::WindowComment,
                  Op::CliInfo,    Op::CliExport,   Op::CliImport};

std::string OpName(Op op) {
  const char* names[] = {"WindowOpen", "WindowPatch", "WindowSave", "WindowComment",
                         "CliInfo",    "CliExport",   "CliImport"};
  return names[static_cast<int>(op)];
}

bool IsWindow(Op op) { return op <= Op::WindowComment; }

// What lstat says of a path: its type, and for a link where it points.
std::string Shape(const fs::path& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return "missing";
  if (S_ISLNK(info.st_mode)) return "link to " + fs::read_symlink(path).string();
  return std::to_string(info.st_mode & S_IFMT);
}

class HostileFiles : public ::testing::TestWithParam<std::tuple<NodeRow, Op>> {
 protected:
  void SetUp() override {
    dir_ = scratch_.Path();
    fs::create_directory(dir_ / "settings");
    WriteFile(dir_ / "source.dll", KnownDll(5));
    WriteFile(dir_ / "colours.pal", AsBytes(JascPalText(ThreeColours())));
  }

  // Makes the node at dir/name.dll; false (with a reason) when the system does not allow it.
  bool Make(Node kind, const fs::path& at, std::string& why) {
    const auto device = [&](const fs::path& p) {
      if (::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 5)) == 0) return true;  // a copy of /dev/zero
      why = std::string("mknod is not allowed here: ") + std::strerror(errno);
      return false;
    };
    const auto socketAt = [&](const fs::path& p) {
      socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      std::snprintf(address.sun_path, sizeof address.sun_path, "%s", p.c_str());
      return ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    };
    const fs::path real = dir_ / "real-node";
    switch (kind) {
      case Node::Fifo:
        return ::mkfifo(at.c_str(), 0666) == 0;
      case Node::Device:
        return device(at);
      case Node::Socket:
        return socketAt(at);
      case Node::LinkToFifo:
        return ::mkfifo(real.c_str(), 0666) == 0 && ::symlink(real.c_str(), at.c_str()) == 0;
      case Node::LinkToDevice:
        return device(real) && ::symlink(real.c_str(), at.c_str()) == 0;
      case Node::LinkToSocket:
        return socketAt(real) && ::symlink(real.c_str(), at.c_str()) == 0;
      case Node::Dangling:
        return ::symlink((dir_ / "made-through-link").c_str(), at.c_str()) == 0;
      case Node::Loop:
        return ::symlink((dir_ / "loop-b").c_str(), at.c_str()) == 0 &&
               ::symlink(at.c_str(), (dir_ / "loop-b").c_str()) == 0;
    }
    return false;
  }

  Outcome Run(Op op, const fs::path& node) {
    const std::string settings = (dir_ / "settings" / "swatchcraft.ini").string();
    const std::string driver = SWATCHCRAFT_DRIVER, cli = SWATCHCRAFT_CLI;
    switch (op) {
      case Op::WindowOpen:
        return RunProcess(dir_, {driver, settings, "open", node.string()}, {}, Timeout);
      case Op::WindowPatch:
        return RunProcess(dir_, {driver, settings, "patch", (dir_ / "source.dll").string(), node.string()}, {},
                          Timeout);
      case Op::WindowSave:
        return RunProcess(dir_, {driver, settings, "save", node.string()}, {}, Timeout);
      case Op::WindowComment:
        return RunProcess(dir_, {driver, node.string(), "type", "0A", "x"}, {}, Timeout);
      case Op::CliInfo:
        return RunProcess(dir_, {cli, "info", node.string()}, {}, Timeout);
      case Op::CliExport:
        return RunProcess(dir_, {cli, "export", (dir_ / "source.dll").string(), "--slot", "1", "-o", node.string()}, {},
                          Timeout);
      case Op::CliImport:
        return RunProcess(dir_, {cli, "import", (dir_ / "colours.pal").string(), "--slot", "1", node.string()}, {},
                          Timeout);
    }
    return {};
  }

  static constexpr std::chrono::seconds Timeout{20};
  ScratchFolder scratch_{"swatchcraft-hostile"};
  fs::path dir_;
  int socket_ = -1;
};

// The one message the command gave: the window's error box, or the tool's standard error.
std::string Message(Op op, const Outcome& run) {
  if (!IsWindow(op)) return run.Err;
  std::string errors;
  for (const std::string& line : DialogLog(run))
    if (line.starts_with("error:")) errors += line + "\n";
  return errors;
}

TEST_P(HostileFiles, NothingButRegularFilesIsReadOrReplaced) {
  const auto [row, op] = GetParam();
  const fs::path node = dir_ / "node.dll";
  std::string why;
  if (!Make(row.Kind, node, why)) GTEST_SKIP() << why;
  const std::string before = Shape(node);
  const std::string realBefore = Shape(dir_ / "real-node");

  const Outcome run = Run(op, node);
  if (socket_ >= 0) ::close(socket_);

  ASSERT_FALSE(run.Hung) << "the command blocked";
  EXPECT_EQ(Shape(node), before) << "the node itself was replaced";
  EXPECT_EQ(Shape(dir_ / "real-node"), realBefore) << "what the link names was replaced";
  const std::string message = Message(op, run);
  const fs::path madeThroughLink = dir_ / "made-through-link";
  if (row.Kind == Node::Dangling) {
    // A dangling link names a file still to be made: the window's open ignores it as missing,
    // the tool refuses a missing file, and writes create the file the link names.
    switch (op) {
      case Op::WindowOpen:
        EXPECT_EQ(message, "");
        break;
      case Op::CliInfo:
      case Op::CliImport:
        EXPECT_EQ(run.Status, 1);
        EXPECT_NE(message.find(node.string() + "\": No such file or directory"), std::string::npos) << message;
        break;
      case Op::WindowPatch:
        EXPECT_EQ(message, "");
        EXPECT_TRUE(ReadFile(madeThroughLink) == KnownDll(5)) << "the new target is a copy of the opened DLL";
        break;
      case Op::WindowSave:
      case Op::CliExport:
        EXPECT_EQ(message, "");
        EXPECT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(ReadText(madeThroughLink).rfind("JASC-PAL\r\n", 0), 0u);
        break;
      case Op::WindowComment:
        EXPECT_EQ(message, "");
        EXPECT_EQ(ReadText(madeThroughLink), "[Comments]\n0A=x\n");
        break;
    }
    return;
  }
  if (row.Kind == Node::Loop && op == Op::WindowOpen) {
    EXPECT_EQ(message, "");  // a name that leads nowhere is not an existing file: ignored
    return;
  }
  EXPECT_TRUE(IsWindow(op) ? run.Status == 0 : run.Status == 1) << run.Err;
  EXPECT_NE(message.find(node.string()), std::string::npos) << message;
  EXPECT_NE(message.find(row.Reason), std::string::npos) << message;
}

std::string RowName(const ::testing::TestParamInfo<HostileFiles::ParamType>& info) {
  return std::string(std::get<0>(info.param).Name) + "_" + OpName(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Nodes, HostileFiles,
                         ::testing::Combine(::testing::ValuesIn(NodeRows), ::testing::ValuesIn(Ops)), RowName);

// Every atomic write gives the name a new file: a hard link's other name keeps the old bytes
// (the README says so). Both names of the file stay regular files, and nothing else changes.
TEST(HardLinks, TheOtherNameKeepsTheOldBytes) {
  ScratchFolder scratch("swatchcraft-hardlink");
  const fs::path dir = scratch.Path();
  const fs::path target = dir / "target.dll", other = dir / "other-name.dll";
  WriteFile(dir / "source.dll", KnownDll(5));
  WriteFile(dir / "colours.pal", AsBytes(JascPalText(ThreeColours())));
  const std::vector<std::vector<std::string>> commands = {
      {SWATCHCRAFT_DRIVER, (dir / "s.ini").string(), "patch", (dir / "source.dll").string(), target.string()},
      {SWATCHCRAFT_CLI, "import", (dir / "colours.pal").string(), "--slot", "1", target.string()},
  };
  for (const auto& command : commands) {
    SCOPED_TRACE(command[0]);
    WriteFile(target, KnownDll(9));
    fs::remove(other);
    fs::create_hard_link(target, other);
    const Outcome run = RunProcess(dir, command);
    EXPECT_EQ(run.Status, 0) << run.Out << run.Err;
    EXPECT_TRUE(ReadFile(other) == KnownDll(9));
    EXPECT_FALSE(ReadFile(target) == KnownDll(9)) << "the target was not patched";
    EXPECT_EQ(fs::hard_link_count(other), 1u);
  }
}

// A name that is not UTF-8 is opened by its bytes, from the window's command line and by the
// tool, and written under the same bytes.
TEST(NamesThatAreNotUtf8, AreOpenedAndWrittenByTheirBytes) {
  ScratchFolder scratch("swatchcraft-names");
  const fs::path dir = scratch.Path();
  const std::string name = (dir / "caf\xe9.dll").string();
  WriteFile(name, KnownDll(5));
  const Outcome window = RunProcess(dir, {SWATCHCRAFT_DRIVER, (dir / "s.ini").string(), "start", name});
  EXPECT_EQ(DialogLog(window), std::vector<std::string>{});
  EXPECT_NE(window.Out.find("slots: 4\n"), std::string::npos) << window.Out;
  EXPECT_NE(window.Out.find("lastdll: " + name + "\n"), std::string::npos) << window.Out;
  const Outcome cli = RunProcess(dir, {SWATCHCRAFT_CLI, "info", name});
  EXPECT_EQ(cli.Status, 0) << cli.Err;
  EXPECT_NE(cli.Out.find("layout: known size"), std::string::npos);

  const std::string out = (dir / "caf\xe9.pal").string();
  const Outcome written = RunProcess(dir, {SWATCHCRAFT_CLI, "export", name, "--slot", "1", "-o", out});
  EXPECT_EQ(written.Status, 0) << written.Err;
  EXPECT_TRUE(fs::exists(out));
  const Outcome patched = RunProcess(dir, {SWATCHCRAFT_CLI, "import", out, "--slot", "2", name});
  EXPECT_EQ(patched.Status, 0) << patched.Err;
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"caf\xe9.dll", "caf\xe9.pal"}));
}

}  // namespace
}  // namespace swatchcraft::reliability
