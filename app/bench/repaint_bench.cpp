// A full grid repaint of the real window (256 cells, the preview rebuilt while painting cell
// (0, 0)) against a bare widget of the same size painting 256 filled rectangles and labels.

#include "app/fmain.h"
#include "app/bench/bench_dialogs.h"
#include "grid/swatch_grid.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

using namespace swatchcraft;

// The baseline: the same cell rectangles, filled, each with its two-digit label in the inverse colour.
class PlainCells final : public QWidget {
 public:
  explicit PlainCells(const QFont& font) {
    setFont(font);
    setFixedSize(SwatchGrid::OuterSize, SwatchGrid::OuterSize);
  }
  int Paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QFont labelFont = font();
    labelFont.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(labelFont);
    for (int i = 0; i < 256; ++i) {
      const QRect rect = SwatchGrid::CellRect(i % 16, i / 16);
      const QColor colour = QColor::fromRgb(static_cast<QRgb>(i * 0x010305u));
      painter.fillRect(rect, colour);
      painter.setPen(QColor::fromRgb(colour.rgb() ^ 0xFFFFFFu));
      painter.drawText(rect, Qt::AlignCenter, QString::asprintf("%02X", i));
    }
    ++Paints;
  }
};

struct Window {
  QTemporaryDir Folder;
  bench::YesDialogs Dialogs;
  std::unique_ptr<TFormMain> Form;

  Window() {
    Form = std::make_unique<TFormMain>(Dialogs, Folder.filePath(QStringLiteral("bench.ini")), QStringList{});
    Form->show();
    while (Form->RxDrawGrid1->CornerPaintCount() == 0) QApplication::processEvents();
    // A palette DLL of the known size, so that LastDllPath is set and the preview is recoloured.
    QByteArray bytes(21256, '\0');
    std::mt19937 random(7);
    for (auto& b : bytes) b = static_cast<char>(random());
    const QString path = Folder.filePath(QStringLiteral("bench.dll"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    file.close();
    Form->OpenPalette(path);
  }
};

// Made in main() after the application and destroyed before it: widgets must not outlive it.
Window* window = nullptr;
std::unique_ptr<PlainCells> plainCells;

Window& TheWindow() { return *window; }

void BM_GridRepaintAll(benchmark::State& state) {
  SwatchGrid& grid = *TheWindow().Form->RxDrawGrid1;
  if (TheWindow().Form->State().LastDllPath.empty()) state.SkipWithError("the palette DLL did not open");
  const int before = grid.CornerPaintCount();
  for (auto _ : state) grid.RepaintAll();
  if (grid.CornerPaintCount() - before != static_cast<int>(state.iterations()))
    state.SkipWithError("RepaintAll did not paint synchronously once per call");
}

// The recolouring part of the preview rebuild alone, over the built-in picture.
void BM_ChangeColour(benchmark::State& state) {
  const TFormMain& form = *TheWindow().Form;
  const RgbImage& source = form.BuiltInPicture();
  if (source.Pixels.empty()) state.SkipWithError("no built-in picture");
  QImage recoloured;
  for (auto _ : state) {
    form.ChangeColour(source, recoloured);
    benchmark::DoNotOptimize(recoloured.constBits());
  }
}

void BM_PlainCellsRepaint(benchmark::State& state) {
  if (!plainCells) {
    plainCells = std::make_unique<PlainCells>(TheWindow().Form->RxDrawGrid1->font());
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
BENCHMARK(BM_ChangeColour)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(BM_PlainCellsRepaint)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  window = new Window;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  plainCells.reset();
  delete window;
  return 0;
}
