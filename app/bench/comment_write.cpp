// One key release in the comment box against a large settings file: the real SettingsFile
// write (lock, read, change one line, atomic write with its sync), timed and its memory taken.
//   bench_comment_write others FOLDER   50 MB of other sections, a short comment typed
//   bench_comment_write comment FOLDER  one comment of 50 MB, a letter typed at its end
// Prints the median time of 7 key releases and the peak memory they added over the file's
// size (VmHWM), each mode in its own process.

#include "app/settings_file.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t Size = std::size_t{50} << 20;

long PeakKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  QCoreApplication app(argc, argv);
  const bool longComment = std::strcmp(argv[1], "comment") == 0;
  const QString path = QDir(QString::fromLocal8Bit(argv[2])).filePath(QStringLiteral("bench.ini"));
  {
    std::ofstream out(path.toStdString(), std::ios::binary | std::ios::trunc);
    if (longComment) {
      out << "[Comments]\r\n0A=" << std::string(Size, 'c') << "\r\n";
    } else {
      const std::string line = "Key=a value of an other section, as long as most\r\n";
      out << "[Other]\r\n";
      for (std::size_t written = 0; written < Size; written += line.size()) out << line;
      out << "[Comments]\r\n0A=sky\r\n";
    }
  }
  // What the window holds before the key comes up: the box's text as the comment to store.
  std::string value = longComment ? std::string(Size, 'c') : std::string("sky");
  const swatchcraft::SettingsFile settings(path);
  const long before = PeakKiB();
  std::vector<double> ms;
  for (int key = 0; key < 7; ++key) {
    value += static_cast<char>('a' + key);
    QString reason;
    const auto start = std::chrono::steady_clock::now();
    if (!settings.WriteComment(10, value, reason)) {
      std::fprintf(stderr, "write failed: %s\n", reason.toLocal8Bit().constData());
      return 1;
    }
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(ms.begin(), ms.end());
  const long after = PeakKiB();
  std::printf("median_ms %.1f\nextra_mib %.1f\nfile_mib %.1f\n", ms[ms.size() / 2], (after - before) / 1024.0,
              Size / 1048576.0);
  QFile::remove(path);
  return 0;
}
