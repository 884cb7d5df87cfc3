// A full grid repaint of the real window (256 cells, the preview rebuilt while painting cell
// (0, 0)) against a bare widget of the same size painting 256 filled rectangles and labels.

#include "app/bench/bench_window.h"

#include <QToolButton>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace swatchcraft;

using bench::OpenedWindow;
using bench::PlainCells;

// Made in main() after the application and destroyed before it: widgets must not outlive it.
OpenedWindow* window = nullptr;
std::unique_ptr<PlainCells> plainCells;

OpenedWindow& TheWindow() { return *window; }

// A full repaint whose preview must be rebuilt: the active slot alternates between 1 and 2
// (their key entries differ) before each repaint, without the slot buttons' own handler.
void BM_GridRepaintAll(benchmark::State& state) {
  MainWindow& form = *TheWindow().Form;
  SwatchGrid& grid = *form.grid_;
  if (!TheWindow().Opened()) state.SkipWithError("the palette DLL did not open");
  const int paints = grid.CornerPaintCount();
  const int rebuilds = form.previewRebuildCount();
  int slot = 0;
  for (auto _ : state) {
    slot ^= 1;
    form.slotButtons_[static_cast<std::size_t>(slot)]->setChecked(true);
    grid.RepaintAll();
  }
  if (grid.CornerPaintCount() - paints != static_cast<int>(state.iterations()))
    state.SkipWithError("RepaintAll did not paint synchronously once per call");
  if (form.previewRebuildCount() - rebuilds != static_cast<int>(state.iterations()))
    state.SkipWithError("the preview was not rebuilt at every repaint");
}

// The same repaint when nothing the preview shows changed: it keeps its picture.
void BM_GridRepaintUnchanged(benchmark::State& state) {
  MainWindow& form = *TheWindow().Form;
  const int rebuilds = form.previewRebuildCount();
  for (auto _ : state) form.grid_->RepaintAll();
  if (form.previewRebuildCount() != rebuilds) state.SkipWithError("an unchanged repaint rebuilt the preview");
}

// The recolouring part of the preview rebuild alone, over the built-in picture.
void BM_ChangeColour(benchmark::State& state) {
  const MainWindow& form = *TheWindow().Form;
  const RgbImage& source = form.builtInPicture();
  if (source.Pixels.empty()) state.SkipWithError("no built-in picture");
  QImage recoloured;
  for (auto _ : state) {
    form.recolourPicture(source, recoloured);
    benchmark::DoNotOptimize(recoloured.constBits());
  }
}

void BM_PlainCellsRepaint(benchmark::State& state) {
  if (!plainCells) {
    plainCells = std::make_unique<PlainCells>(TheWindow().Form->grid_->font());
    plainCells->show();
    while (plainCells->Paints == 0) QApplication::processEvents();
  }
  PlainCells* cells = plainCells.get();
  const int before = cells->Paints;
  for (auto _ : state) cells->repaint();
  if (cells->Paints - before != static_cast<int>(state.iterations()))
    state.SkipWithError("repaint did not paint synchronously once per call");
}

BENCHMARK(BM_GridRepaintAll)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_GridRepaintUnchanged)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(BM_ChangeColour)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(BM_PlainCellsRepaint)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  window = new OpenedWindow;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  plainCells.reset();
  delete window;
  return 0;
}
