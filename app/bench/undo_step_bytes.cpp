// Heap bytes one undo step holds, for each kind of palette command, measured on the real window.
//   bench_undo_step_bytes
// For each kind the command runs many times; the heap in use (glibc mallinfo2, allocator
// overhead included) is read right before and right after each command, so what a command
// frees again does not count and what the step keeps does ("grown"). Preparing the next run (a
// colour change of the gradient's end, a copy before a paste) happens outside the measured
// span. Then the stack is cleared: what that gives back, per step, is "freed".
// glibc counts blocks in its per-thread cache as in use, so a step that reused a freed block
// would look free: the program runs itself again with that cache off and fast bins off.

#include "app/dialogs.h"
#include "app/main_window.h"
#include "app/palette_step.h"
#include "grid/swatch_grid.h"
#include "palette_dll/dll_layout.h"
#include "tests/support/window_controls.h"
#include "tests/support/jasc_text.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QUndoStack>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

using namespace swatchcraft;

class BenchDialogs final : public Dialogs {
 public:
  std::optional<FileChoice> OpenFile(const FileRequest&) override { return std::nullopt; }
  std::optional<FileChoice> SaveFile(const FileRequest&) override { return std::nullopt; }
  std::optional<std::uint32_t> PickColour(std::uint32_t) override { return Colour; }
  bool AskYesNo(const QString&, bool = true) override { return true; }
  void Warn(const QString&) override {}
  void Error(const QString& text) override { std::fprintf(stderr, "error: %s\n", qPrintable(text)); }
  std::uint32_t Colour = 0;
};

std::size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) std::abort();
}

QString PalFile(const QTemporaryDir& folder, int seed) {
  Palette entries{};
  for (int i = 0; i < PaletteSize; ++i)
    entries[static_cast<std::size_t>(i)] =
        static_cast<PaletteEntry>(((i + seed) & 0xFF) | ((i * 3 + seed) & 0xFF) << 8 | ((i * 7 + seed) & 0xFF) << 16);
  const QString path = folder.filePath(QStringLiteral("p%1.pal").arg(seed));
  Write(path, QByteArray::fromStdString(testjasc::JascPalText(entries)));
  return path;
}

// `palettes` palettes whose every entry differs with the seed; the known size for four.
QString DllFileIn(const QTemporaryDir& folder, int palettes, int seed) {
  const bool known = palettes == 4;
  const qsizetype base = known ? FirstPaletteOffset : 16;
  QByteArray bytes(known ? KnownDllSize : base + 10 * PaletteStride + 1024, '\x01');
  for (int p = 0; p < (known ? 4 : 10); ++p) {
    const qsizetype block = base + p * PaletteStride;
    for (int i = 2; i < 4 * PaletteSize; ++i) bytes[block + i] = static_cast<char>((i * 5 + seed + p) | 1);
    for (std::size_t k = 0; k < PaletteSignature.size(); ++k)
      bytes[block + static_cast<qsizetype>(k)] = static_cast<char>(PaletteSignature[k]);
  }
  const QString path = folder.filePath(QStringLiteral("d%1_%2.dll").arg(palettes).arg(seed));
  Write(path, bytes);
  return path;
}

struct Kind {
  const char* Name;
  std::function<void(int round)> Prepare;
  std::function<void(int round)> Command;
  int PrepareSteps = 0;  // colour steps Prepare pushes each round
};

}  // namespace

int main(int argc, char** argv) {
  constexpr const char* NoCache = "glibc.malloc.tcache_count=0";
  if (const char* tunables = std::getenv("GLIBC_TUNABLES"); !tunables || std::strcmp(tunables, NoCache) != 0) {
    setenv("GLIBC_TUNABLES", NoCache, 1);
    execv("/proc/self/exe", argv);
    std::perror("bench_undo_step_bytes: cannot run itself again");
    return 1;
  }
  mallopt(M_MXFAST, 0);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir folder;
  BenchDialogs dialogs;
  MainWindow form(dialogs, folder.filePath(QStringLiteral("bench.ini")), {});
  form.show();
  while (child<SwatchGrid>(form, "grid")->CornerPaintCount() == 0) QApplication::processEvents();

  const QString pals[] = {PalFile(folder, 1), PalFile(folder, 2)};
  const QString knownDlls[] = {DllFileIn(folder, 4, 1), DllFileIn(folder, 4, 2)};
  const QString nineDlls[] = {DllFileIn(folder, 9, 1), DllFileIn(folder, 9, 2)};
  auto pickColour = [&](std::uint32_t colour) {
    dialogs.Colour = colour;
    form.chooseColour();
  };
  // Slots 2 and 3 hold the runs that paste copies into slot 1 in turn.
  auto copyWholeSlot = [&](int slot) {
    form.showSlot(slot);
    form.selectAll();
    form.copyColours();
    form.showSlot(1);
  };

  const Kind kinds[] = {
      {"Change colour (1 entry)", [](int) {},
       [&](int round) { pickColour(0x010101u * static_cast<std::uint32_t>(round % 200 + 1)); }},
      {"Gradient over a whole slot",
       [&](int round) {
         form.selectAll();
         pickColour(0x000001u * static_cast<std::uint32_t>(round % 250 + 1));
       },
       [&](int) { form.gradientFill(); }, 1},
      {"Paste of a whole slot", [&](int round) { copyWholeSlot(2 + round % 2); }, [&](int) { form.pasteColours(); }},
      {"Open palette file (whole slot)", [](int) {}, [&](int round) { form.openPalette(pals[round % 2]); }},
      {"Open palette DLL, 4 slots", [](int) {}, [&](int round) { form.openPalette(knownDlls[round % 2]); }},
      {"Open palette DLL, 9 slots", [](int) {}, [&](int round) { form.openPalette(nineDlls[round % 2]); }},
  };

  form.showSlot(2);
  form.openPalette(pals[0]);
  form.showSlot(3);
  form.openPalette(pals[1]);
  form.showSlot(1);

  constexpr int Rounds = 400;  // two steps a round at most: the stack never reaches its limit
  std::printf("%-34s %12s %12s %14s %16s\n", "step", "grown/step", "freed/step", "entries kept", "entry bytes/step");
  double colourFreed = 0;
  for (const Kind& kind : kinds) {
    form.document().undoStack()->clear();
    for (int warm = 0; warm < 4; ++warm) {  // caches and first-time allocations settle
      kind.Prepare(warm);
      kind.Command(warm);
    }
    form.document().undoStack()->clear();
    std::size_t grown = 0;
    std::size_t entries = 0;
    int steps = 0;
    for (int round = 0; round < Rounds; ++round) {
      kind.Prepare(round);
      QApplication::processEvents();
      const int before = form.document().undoStack()->count();
      const std::size_t heap = HeapInUse();
      kind.Command(round);
      QApplication::processEvents();  // as the program's event loop would, before the next command
      grown += HeapInUse() - heap;
      if (form.document().undoStack()->count() != before + 1) {
        std::fprintf(stderr, "%s: round %d pushed no step\n", kind.Name, round);
        return 1;
      }
      const auto* step = static_cast<const PaletteStep*>(
          form.document().undoStack()->command(form.document().undoStack()->count() - 1));
      for (const SlotRun& run : step->Change().Runs) entries += run.Before.size() + run.After.size();
      for (const SlotRun& run : step->Change().SavedRuns) entries += run.Before.size() + run.After.size();
      ++steps;
    }
    // Deleting the steps gives back what they held: the same figure seen from the other side.
    const std::size_t full = HeapInUse();
    form.document().undoStack()->clear();
    QApplication::processEvents();
    // A round of the gradient also holds its preparing colour step: that step's own figure,
    // from the first row, is taken off.
    const double freed = static_cast<double>(full - HeapInUse()) / steps - kind.PrepareSteps * colourFreed;
    if (&kind == &kinds[0]) colourFreed = freed;
    std::printf("%-34s %12.0f %12.0f %14.1f %16.0f\n", kind.Name, static_cast<double>(grown) / steps, freed,
                static_cast<double>(entries) / steps, 4.0 * static_cast<double>(entries) / steps);
  }
  return 0;
}
