// Memory of the real window.
//   bench_open_rss idle            prints the idle window's VmHWM (kB)
//   bench_open_rss open <file>     prints VmHWM before and after openPalette(file) (kB)
//   bench_open_rss settled form    prints VmRSS (kB) after the painted window idled for 1 s
//   bench_open_rss settled bare    the same for a bare Qt window holding one label
// Each mode runs in its own process, so no figure is inflated by an earlier one.

#include "app/bench/bench_window.h"

#include <QTimer>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

long StatusKiB(const char* field) {
  std::ifstream status("/proc/self/status");
  const std::string prefix = std::string(field) + ":";
  for (std::string line; std::getline(status, line);)
    if (line.rfind(prefix, 0) == 0) return std::stol(line.substr(prefix.size()));
  return -1;
}

long PeakKiB() { return StatusKiB("VmHWM"); }

// Resident memory once the shown window has run its event loop for a second with nothing to do.
long SettledKiB(QApplication& app) {
  QTimer::singleShot(1000, &app, &QApplication::quit);
  app.exec();
  return StatusKiB("VmRSS");
}

int Settled(QApplication& app, bool form, QTemporaryDir& folder) {
  swatchcraft::bench::YesDialogs dialogs;
  if (form) {
    swatchcraft::MainWindow window(dialogs, folder.filePath(QStringLiteral("bench.ini")), {});
    window.show();
    while (swatchcraft::child<swatchcraft::SwatchGrid>(window, "grid")->CornerPaintCount() == 0)
      QApplication::processEvents();
    std::printf("settled_rss_kib %ld\n", SettledKiB(app));
    return 0;
  }
  swatchcraft::bench::BareWindow bare;  // as bench_startup's
  bare.Window.show();
  while (!bare.Label->Painted) QApplication::processEvents();
  std::printf("settled_rss_kib %ld\n", SettledKiB(app));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir folder;
  if (std::strcmp(argv[1], "settled") == 0 && argc >= 3) return Settled(app, std::strcmp(argv[2], "form") == 0, folder);
  swatchcraft::bench::YesDialogs dialogs;
  swatchcraft::MainWindow form(dialogs, folder.filePath(QStringLiteral("bench.ini")), {});
  form.show();
  while (swatchcraft::child<swatchcraft::SwatchGrid>(form, "grid")->CornerPaintCount() == 0)
    QApplication::processEvents();
  const long idle = PeakKiB();
  if (std::strcmp(argv[1], "idle") == 0) {
    std::printf("idle_hwm_kib %ld\n", idle);
    return 0;
  }
  if (std::strcmp(argv[1], "open") != 0 || argc < 3) return 2;
  const int before = swatchcraft::child<swatchcraft::SwatchGrid>(form, "grid")->CornerPaintCount();
  form.openPalette(QString::fromLocal8Bit(argv[2]));
  QApplication::processEvents();
  if (!dialogs.LastError.isEmpty() ||
      swatchcraft::child<swatchcraft::SwatchGrid>(form, "grid")->CornerPaintCount() == before) {
    std::fprintf(stderr, "the open failed: %s\n", qPrintable(dialogs.LastError));
    return 1;
  }
  std::printf("before_hwm_kib %ld\nafter_hwm_kib %ld\nslots_shown %d\n", idle, PeakKiB(),
              form.document().workspace().ShownSlotCount);
  return 0;
}
