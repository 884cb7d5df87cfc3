// Responsiveness of the real window, every figure against the baseline measured in the same
// process, the kinds of sample taken in turn so that the machine's drift hits them alike:
//   plain    the baseline: a repaint of 256 filled cells with labels (bench_window.h)
//   repaint  a switch of the document's active slot: the preview rebuilt and the grid repainted
//   drag     one drag step: a mouse move with the left button held, sent to the grid's event
//            handler, until the window has painted what it changed; the pointer goes over every
//            cell, back and forth along the rows, so cell (0, 0) is entered and left in each pass
//   slot     a press and release on a slot button, until the preview has painted the new slot
// Prints one "name value" line per figure, times in microseconds. The four measuring functions
// are never inlined, so that callgrind can count each one's instructions alone, e.g.
//   valgrind --tool=callgrind --toggle-collect='*Bench::DragPass*' bench_responsiveness 1

#include "app/bench/bench_window.h"

#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using namespace swatchcraft;
using Clock = std::chrono::steady_clock;

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// Counts the paint events a widget receives.
class PaintCounter final : public QObject {
 public:
  explicit PaintCounter(QWidget* watched) { watched->installEventFilter(this); }
  int Paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++Paints;
    return false;
  }
};

void SendMouse(QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, QPointF(at), QPointF(to->mapToGlobal(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(to, &event);
}

// The drag path: along row 0 to the right, row 1 to the left, ..., and the same way back.
std::vector<int> SerpentinePath() {
  std::vector<int> cells;
  for (int row = 0; row < GridSide; ++row)
    for (int k = 0; k < GridSide; ++k) cells.push_back(row * GridSide + (row % 2 == 0 ? k : GridSide - 1 - k));
  std::vector<int> back(cells.rbegin() + 1, cells.rend());
  cells.insert(cells.end(), back.begin(), back.end());
  return cells;
}

struct Samples {
  std::vector<double> Values;
  double Quantile(double q) {
    std::sort(Values.begin(), Values.end());
    const auto at = static_cast<std::size_t>(q * static_cast<double>(Values.size() - 1) + 0.5);
    return Values[std::min(at, Values.size() - 1)];
  }
};

[[noreturn]] void Fail(const char* why) {
  std::fprintf(stderr, "bench_responsiveness: %s\n", why);
  std::exit(1);
}

struct Bench {
  bench::OpenedWindow Window;
  MainWindow& Form = *Window.Form;
  SwatchGrid& Grid = *child<SwatchGrid>(Form, "grid");
  bench::PlainCells Plain{Grid.font()};
  PaintCounter GridPaints{&Grid};
  PaintCounter PreviewPaints{child<QLabel>(Form, "preview")};
  Samples PlainTimes, RepaintTimes, DragTimes, CornerDragTimes, SlotTimes;
  // The repaints alternate slots 3 and 4, the switches slots 1 and 2: each always changes the slot.
  int RepaintSlot = 2;
  int SwitchTo = 0;

  Bench() {
    if (!Window.Opened()) Fail("the palette DLL did not open");
    Plain.show();
    while (Plain.Paints == 0) QApplication::processEvents();
  }

  [[gnu::noinline]] void PlainRepaint() {
    const int before = Plain.Paints;
    const auto t0 = Clock::now();
    Plain.repaint();
    PlainTimes.Values.push_back(Micros(Clock::now() - t0));
    if (Plain.Paints != before + 1) Fail("the plain cells did not paint");
  }

  [[gnu::noinline]] void FullRepaint() {
    RepaintSlot = RepaintSlot == 2 ? 3 : 2;
    const int rebuilds = Form.previewRebuildCount();
    const int paints = GridPaints.Paints;
    const auto t0 = Clock::now();
    Form.document().setActiveSlot(RepaintSlot + 1);  // the preview rebuilt, the grid repainted
    RepaintTimes.Values.push_back(Micros(Clock::now() - t0));
    if (Form.previewRebuildCount() != rebuilds + 1) Fail("the repaint did not rebuild the preview");
    if (GridPaints.Paints != paints + 1) Fail("the switch did not repaint the grid");
    QApplication::processEvents();  // the buttons' own repaint is not part of it
  }

  // One pass of drag steps over the whole path; the press and the release are not steps.
  [[gnu::noinline]] void DragPass() {
    const std::vector<int> path = SerpentinePath();
    auto centre = [](int cell) { return SwatchGrid::CellRect(cell % GridSide, cell / GridSide).center(); };
    SendMouse(&Grid, QEvent::MouseButtonPress, centre(path.front()), Qt::LeftButton);
    QApplication::processEvents();
    for (std::size_t k = 1; k < path.size(); ++k) {
      const int paints = GridPaints.Paints;
      const auto t0 = Clock::now();
      SendMouse(&Grid, QEvent::MouseMove, centre(path[k]), Qt::LeftButton);
      QApplication::processEvents();
      const double took = Micros(Clock::now() - t0);
      if (GridPaints.Paints == paints) Fail("a drag step painted nothing");
      if (Grid.Row() * GridSide + Grid.Col() != path[k]) Fail("a drag step did not reach its cell");
      DragTimes.Values.push_back(took);
      if (path[k] == 0 || path[k - 1] == 0) CornerDragTimes.Values.push_back(took);
    }
    SendMouse(&Grid, QEvent::MouseButtonRelease, centre(path.back()), Qt::NoButton);
    QApplication::processEvents();
  }

  [[gnu::noinline]] void SlotSwitch() {
    QToolButton* button = SlotButtons(Form)[static_cast<std::size_t>(SwitchTo)];
    const QPoint at = button->rect().center();
    const int rebuilds = Form.previewRebuildCount();
    const int shown = PreviewPaints.Paints;
    const auto t0 = Clock::now();
    SendMouse(button, QEvent::MouseButtonPress, at, Qt::LeftButton);
    SendMouse(button, QEvent::MouseButtonRelease, at, Qt::NoButton);
    while (PreviewPaints.Paints == shown) QApplication::processEvents();
    SlotTimes.Values.push_back(Micros(Clock::now() - t0));
    if (Form.document().activeSlot() != SwitchTo + 1 || Form.previewRebuildCount() != rebuilds + 1)
      Fail("the slot switch did not show the slot");
    SwitchTo ^= 1;
  }
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 12;
  auto* bench = new Bench;
  for (int warm = 0; warm < 3; ++warm) {
    bench->PlainRepaint();
    bench->FullRepaint();
    bench->SlotSwitch();
  }
  bench->PlainTimes.Values.clear();
  bench->RepaintTimes.Values.clear();
  bench->SlotTimes.Values.clear();
  for (int round = 0; round < rounds; ++round) {
    for (int k = 0; k < 40; ++k) {
      bench->PlainRepaint();
      bench->FullRepaint();
      bench->SlotSwitch();
    }
    bench->DragPass();
  }
  Bench& b = *bench;
  std::printf("plain_median_us %.2f\n", b.PlainTimes.Quantile(0.5));
  std::printf("repaint_median_us %.2f\n", b.RepaintTimes.Quantile(0.5));
  std::printf("drag_median_us %.2f\ndrag_p99_us %.2f\ndrag_max_us %.2f\ndrag_steps %zu\n", b.DragTimes.Quantile(0.5),
              b.DragTimes.Quantile(0.99), b.DragTimes.Quantile(1.0), b.DragTimes.Values.size());
  std::printf("corner_drag_median_us %.2f\ncorner_drag_max_us %.2f\ncorner_drag_steps %zu\n",
              b.CornerDragTimes.Quantile(0.5), b.CornerDragTimes.Quantile(1.0), b.CornerDragTimes.Values.size());
  std::printf("slot_median_us %.2f\nslot_switches %zu\n", b.SlotTimes.Quantile(0.5), b.SlotTimes.Values.size());
  delete bench;
  return 0;
}
