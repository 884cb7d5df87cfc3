// Start-up to the first painted window, one start per process.
//   bench_startup form   the real window: constructed, shown, until the grid painted cell (0, 0)
//   bench_startup bare   a bare Qt window holding one label, until the label painted
// Prints the wall-clock time (CLOCK_REALTIME, ns) at that moment and the time since main began;
// the caller subtracts its own time before the exec to include loading the program.

#include "app/bench/bench_window.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

long long RealtimeNs() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// Prints the moment of the first paint and leaves at once: tearing the window down is not part
// of start-up.
[[noreturn]] void Report(std::chrono::steady_clock::time_point start, QTemporaryDir& folder) {
  const long long painted = RealtimeNs();
  const auto inProcess = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
  std::printf("painted_realtime_ns %lld\nin_process_ms %.3f\n", painted, inProcess.count());
  std::fflush(stdout);
  folder.remove();
  std::_Exit(0);
}

}  // namespace

int main(int argc, char** argv) {
  const auto start = std::chrono::steady_clock::now();
  if (argc < 2) return 2;
  const bool form = std::strcmp(argv[1], "form") == 0;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir folder;
  swatchcraft::bench::YesDialogs dialogs;
  if (form) {
    swatchcraft::MainWindow window(dialogs, folder.filePath(QStringLiteral("bench.ini")), {});
    window.show();
    window.activateWindow();
    while (swatchcraft::child<swatchcraft::SwatchGrid>(window, "grid")->CornerPaintCount() == 0)
      QApplication::processEvents();
    Report(start, folder);
  } else {
    swatchcraft::bench::BareWindow bare;
    bare.Window.show();
    bare.Window.activateWindow();
    while (!bare.Label->Painted) QApplication::processEvents();
    Report(start, folder);
  }
  return 1;
}
