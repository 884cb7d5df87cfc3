// Peak memory of opening a large palette DLL through the real window's OpenPalette.
//   bench_open_rss idle            prints the idle window's VmHWM (kB)
//   bench_open_rss open <file>     prints VmHWM before and after OpenPalette(file) (kB)
// Each mode runs in its own process, so the idle figure is not inflated by an earlier open.

#include "app/fmain.h"
#include "app/bench/bench_dialogs.h"
#include "grid/swatch_grid.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

long PeakKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir folder;
  swatchcraft::bench::YesDialogs dialogs;
  swatchcraft::TFormMain form(dialogs, folder.filePath(QStringLiteral("bench.ini")), {});
  form.show();
  while (form.RxDrawGrid1->CornerPaintCount() == 0) QApplication::processEvents();
  const long idle = PeakKiB();
  if (std::strcmp(argv[1], "idle") == 0) {
    std::printf("idle_hwm_kib %ld\n", idle);
    return 0;
  }
  if (std::strcmp(argv[1], "open") != 0 || argc < 3) return 2;
  const int before = form.RxDrawGrid1->CornerPaintCount();
  form.OpenPalette(QString::fromLocal8Bit(argv[2]));
  QApplication::processEvents();
  if (!dialogs.LastError.isEmpty() || form.RxDrawGrid1->CornerPaintCount() == before) {
    std::fprintf(stderr, "the open failed: %s\n", qPrintable(dialogs.LastError));
    return 1;
  }
  std::printf("before_hwm_kib %ld\nafter_hwm_kib %ld\nslots_shown %d\n", idle, PeakKiB(), form.State().ShownSlotCount);
  return 0;
}
