// Other writers at the same time: a process rewriting the target in place while the window and
// the tool open and patch it, and two running copies typing comments into one settings file.

#include "tests/reliability/dll_fixtures.h"
#include "tests/support/process_runner.h"

#include "comments/comments.h"
#include "palette_formats/jasc_pal.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

namespace swatchcraft::reliability {

using namespace testproc;
namespace {

constexpr std::size_t RacedSize = std::size_t{1} << 20;
constexpr std::int64_t RacedBase = 1000;

// Two versions of one palette DLL of another size than the known one, with their palettes at
// the same places and every other byte different.
Bytes Version(int which) { return DllBytes(RacedSize, RacedBase, 9, static_cast<std::uint8_t>(40 + which)); }

// The racer writes 4 KiB pieces in a fixed shuffled order, so that a read torn by it holds a
// mix of the versions it never leaves the file in.
constexpr std::size_t Piece = 4096;
constexpr std::size_t Pieces = RacedSize / Piece;

std::vector<std::size_t> PieceOrder() {
  std::vector<std::size_t> order(Pieces);
  for (std::size_t i = 0; i < Pieces; ++i) order[i] = (i * 97 + 13) % Pieces;  // 97 is prime to 256
  return order;
}

// A child process that rewrites `path` in place, through one descriptor, for `seconds`: each
// round writes one version over the other, piece by piece. Once the file is replaced by a
// rename it writes into the old file, which no name leads to any more.
class Racer {
 public:
  Racer(const fs::path& path, double seconds) {
    pid_ = fork();
    if (pid_ != 0) return;
    const int fd = ::open(path.c_str(), O_WRONLY);
    const Bytes versions[2] = {Version(0), Version(1)};
    const auto order = PieceOrder();
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (int round = 1; std::chrono::steady_clock::now() < end; ++round)
      for (const std::size_t piece : order)
        if (::pwrite(fd, versions[round % 2].data() + piece * Piece, Piece, static_cast<off_t>(piece * Piece)) < 0)
          _exit(1);
    _exit(0);
  }
  ~Racer() {
    int status = 0;
    if (pid_ > 0) waitpid(pid_, &status, 0);
  }

 private:
  pid_t pid_ = -1;
};

bool InPaletteBlock(std::size_t at) {
  if (at < static_cast<std::size_t>(RacedBase)) return false;
  return (at - static_cast<std::size_t>(RacedBase)) % PaletteStride < PaletteBlockSize &&
         at < static_cast<std::size_t>(RacedBase + 9 * PaletteStride);
}

// Whether the bytes at the places `judged` picks are a state the racer leaves the file in
// between two writes: one version written over the other up to some place in its order.
template <class Judged>
bool RacerStateAt(const Bytes& bytes, Judged judged) {
  const Bytes x = Version(0), y = Version(1);
  if (bytes.size() != RacedSize) return false;
  std::vector<int> fromX(Pieces, -1);  // 1: the piece is X's, 0: Y's, -1: not judged
  for (std::size_t piece = 0; piece < Pieces; ++piece) {
    bool isX = true, isY = true, any = false;
    for (std::size_t at = piece * Piece; at < (piece + 1) * Piece; ++at) {
      if (!judged(at)) continue;
      any = true;
      isX = isX && bytes[at] == x[at];
      isY = isY && bytes[at] == y[at];
    }
    if (!any) continue;
    if (!isX && !isY) return false;
    fromX[piece] = isX ? 1 : 0;
  }
  // In the racer's order, X's pieces must come all before or all after Y's.
  int changes = 0, last = -1;
  for (const std::size_t piece : PieceOrder()) {
    if (fromX[piece] < 0) continue;
    changes += last >= 0 && fromX[piece] != last;
    last = fromX[piece];
  }
  return changes <= 1;
}

// The whole file is such a state outside its palette blocks, and each palette block byte is the
// state's or what the patch writes there.
bool IsRacerState(const Bytes& bytes, const Bytes& patched) {
  const Bytes x = Version(0), y = Version(1);
  if (!RacerStateAt(bytes, [](std::size_t at) { return !InPaletteBlock(at); })) return false;
  for (std::size_t at = 0; at < bytes.size(); ++at)
    if (InPaletteBlock(at) && bytes[at] != x[at] && bytes[at] != y[at] && bytes[at] != patched[at]) return false;
  return true;
}

// The palette blocks a dump of every slot shows, put back at their places in a file.
Bytes FromDump(const std::string& dump) {
  Bytes bytes = Version(0);
  std::istringstream lines(dump);
  std::string word;
  int slot = 0;
  unsigned index = 0, rgb = 0, extra = 0;
  while (lines >> word >> slot >> std::hex >> index >> rgb >> extra >> std::dec) {
    const std::size_t at = static_cast<std::size_t>(RacedBase + (slot - 1) * PaletteStride) + 4 * index;
    bytes[at] = static_cast<std::uint8_t>(rgb >> 16);
    bytes[at + 1] = static_cast<std::uint8_t>(rgb >> 8);
    bytes[at + 2] = static_cast<std::uint8_t>(rgb);
    bytes[at + 3] = static_cast<std::uint8_t>(extra);
  }
  return bytes;
}

// A patch meets the racer: the target ends as a state the racer left it in, patched or not,
// and never as a patch of a torn read.
TEST(RacingWriter, APatchActsOnlyOnAWholeRead) {
  ScratchFolder scratch("swatchcraft-race");
  const fs::path dir = scratch.Path();
  const fs::path target = dir / "target.dll", source = dir / "source.dll";
  WriteFile(source, KnownDll(5));
  Palette signed_ = ThreeColours();
  signed_[0] = 0x00000000;  // keeps the signature, so that a second patch finds the same palettes
  signed_[1] = 0x00CCFFFF;
  WriteFile(dir / "colours.pal", AsBytes(JascPalText(signed_)));
  const std::vector<std::vector<std::string>> patches = {
      {SWATCHCRAFT_DRIVER, (dir / "s.ini").string(), "patch", source.string(), target.string()},
      {SWATCHCRAFT_CLI, "import", (dir / "colours.pal").string(), "--slot", "1", target.string(), "--search"},
  };
  // The palette blocks each patch writes (the same over either version).
  const Bytes patchedBlocks[] = {Patched(Version(0), KnownDll(5)), Patched(Version(0), Version(0), &signed_)};
  for (std::size_t kind = 0; kind < patches.size(); ++kind) {
    SCOPED_TRACE(patches[kind][0]);
    int refused = 0;
    for (int round = 0; round < 4; ++round) {
      WriteFile(target, Version(0));
      {
        Racer racer(target, 0.6);
        for (int n = 0; n < 4; ++n) {
          const Outcome run = RunProcess(dir, patches[kind]);
          ASSERT_FALSE(run.Hung);
          if ((run.Out + run.Err).find("changed while it was being") != std::string::npos) ++refused;
        }
      }
      EXPECT_TRUE(IsRacerState(ReadFile(target), patchedBlocks[kind])) << "a patch of a torn read";
    }
    RecordProperty("refused_" + std::to_string(kind), refused);
  }
}

// Opening while the racer writes: the palettes read come from a state the racer left the file
// in, or the open is refused as changed, never from a torn read.
TEST(RacingWriter, AnOpenReadsAWholeState) {
  ScratchFolder scratch("swatchcraft-race-open");
  const fs::path dir = scratch.Path();
  const fs::path target = dir / "target.dll";
  WriteFile(target, Version(0));
  Racer racer(target, 1.5);
  int refused = 0;
  for (int n = 0; n < 20; ++n) {
    const Outcome cli = RunProcess(dir, {SWATCHCRAFT_CLI, "dump", target.string(), "--search"});
    if (cli.Status == 0) {
      EXPECT_TRUE(RacerStateAt(FromDump(cli.Out), InPaletteBlock)) << "palettes from a torn read";
    } else {
      ++refused;
      EXPECT_NE(cli.Err.find("changed while it was being read"), std::string::npos) << cli.Err;
    }
  }
  RecordProperty("refused", refused);
  // The window's open goes through the same read; it says why when it gives up.
  const Outcome window = RunProcess(dir, {SWATCHCRAFT_DRIVER, (dir / "s.ini").string(), "open", target.string()});
  for (const std::string& line : DialogLog(window)) {
    if (line.starts_with("error:")) {
      EXPECT_NE(line.find("changed while it was being read"), std::string::npos) << line;
    }
  }
}

// Two running copies typing at once into one settings file, at a fast typist's pace: every
// letter of both is kept, and so is everything else in the file.
TEST(TwoCopies, TypingAtOnceLosesNothing) {
  for (const std::size_t size : {std::size_t{1} << 20, std::size_t{10} << 20}) {
    SCOPED_TRACE(size);
    ScratchFolder scratch("swatchcraft-two-copies");
    const fs::path settings = scratch.Path() / "swatchcraft.ini";
    std::string text = "[Other]\r\n";
    for (int i = 0; text.size() < size; ++i)
      text += "Key" + std::to_string(i) + "=some value for the other section\r\n";
    text += "[Comments]\r\nFF=kept\r\n";
    WriteFile(settings, AsBytes(text));
    const std::string a = "abcdefghijklmno", b = "ponmlkjihgfedcb";
    Process first(scratch.Path(), {SWATCHCRAFT_DRIVER, settings.string(), "type", "10", a, "60"}, {});
    Process second(scratch.Path(), {SWATCHCRAFT_DRIVER, settings.string(), "type", "20", b, "60"}, {});
    const Outcome one = first.Finish(std::chrono::seconds(120)), two = second.Finish(std::chrono::seconds(120));
    ASSERT_FALSE(one.Hung || two.Hung);
    EXPECT_EQ(DialogLog(one), std::vector<std::string>{});
    EXPECT_EQ(DialogLog(two), std::vector<std::string>{});
    const std::string after = ReadText(settings);
    const auto comments = LoadComments(after);
    EXPECT_EQ(comments[0x10], a);
    EXPECT_EQ(comments[0x20], b);
    EXPECT_EQ(comments[0xFF], "kept");
    const std::size_t other = text.find("[Comments]");
    EXPECT_TRUE(after.compare(0, other, text, 0, other) == 0) << "the other section changed";
    EXPECT_FALSE(fs::exists(settings.string() + ".lock"));
  }
}

}  // namespace
}  // namespace swatchcraft::reliability
