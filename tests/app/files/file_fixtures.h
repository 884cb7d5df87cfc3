#pragma once
// Palette files made by code for the window's file tests, and ways to make writes fail.

#include "../form_harness.h"

#include "palette_dll/dll_layout.h"
#include "tests/support/dll_bytes.h"

#include <QDirIterator>
#include <QFileInfo>

#include <csignal>
#include <map>

#include <sys/resource.h>
#include <unistd.h>

namespace swatchcraft::filetest {

inline testdll::Bytes AsBytes(const QByteArray& bytes) { return testdll::Bytes(bytes.begin(), bytes.end()); }

// The palette DLL builder's bytes and steps, on the QByteArray the harness writes.
inline QByteArray PatternBytes(qsizetype size, quint32 seed) {
  return AsQBytes(testdll::PatternBytes(static_cast<std::size_t>(size), seed));
}
inline QByteArray JunkBytes(qsizetype size, quint32 seed) {
  return AsQBytes(testdll::JunkBytes(static_cast<std::size_t>(size), seed));
}
inline void PutSignature(QByteArray& bytes, qint64 offset) {
  testdll::Bytes b = AsBytes(bytes);
  testdll::PutSignature(b, offset);
  bytes = AsQBytes(b);
}
inline Palette EntriesAt(const QByteArray& bytes, qint64 offset) { return testdll::EntriesAt(AsBytes(bytes), offset); }
inline void PutEntries(QByteArray& bytes, qint64 offset, const Palette& p) {
  testdll::Bytes b = AsBytes(bytes);
  testdll::PutPalette(b, offset, p);
  bytes = AsQBytes(b);
}

// A palette DLL of the known size, junk without a signature but at the places given (palettes 1..4).
inline QByteArray KnownSizeDll(quint32 seed, std::vector<int> signedPalettes = {1, 2, 3, 4}) {
  testdll::DllBytes file = testdll::DllBytes::Junk(static_cast<std::size_t>(KnownDllSize), seed);
  for (int p : signedPalettes) file.Signature(testdll::PlaceOffset(p));
  return AsQBytes(file);
}

// A JASC-PAL file that sets whole 32-bit entries: a blue above 255 carries into the extra byte.
inline QString PalWithExtras(Harness& h, const QString& name, const std::vector<std::uint32_t>& entries) {
  Harness::WriteFile(h.Path(name),
                     QByteArray::fromStdString(testjasc::JascPalText(entries, testjasc::Blue::WithExtraByte)));
  return h.Path(name);
}

// Distinct entries with extra bytes, different for every seed.
inline std::vector<std::uint32_t> SomeEntries(quint32 seed) {
  const QByteArray b = PatternBytes(4 * PaletteSize, seed);
  std::vector<std::uint32_t> out(PaletteSize);
  for (int i = 0; i < PaletteSize; ++i)
    out[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[4 * i])) |
                                       static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[4 * i + 1])) << 8 |
                                       static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[4 * i + 2])) << 16 |
                                       static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[4 * i + 3])) << 24;
  return out;
}

// Loads distinct colours into all nine slots, then makes slot 1 active again.
inline void FillAllSlots(Harness& h, quint32 seed) {
  for (int n = 1; n <= SlotCount; ++n) {
    h.Form->showSlot(n);
    h.Form->openPalette(
        PalWithExtras(h, QStringLiteral("fill%1.pal").arg(n), SomeEntries(seed + static_cast<quint32>(n))));
  }
  h.Form->showSlot(1);
}

inline bool SameWorkspace(const Workspace& a, const Workspace& b) {
  return a.Palettes == b.Palettes && a.ShownSlotCount == b.ShownSlotCount && a.Sel == b.Sel &&
         a.Comments == b.Comments && a.CopyBuffer == b.CopyBuffer && a.LastDllPath == b.LastDllPath;
}

// Every file under a folder: its bytes, or only its size when it is large (the sparse file).
inline std::map<QString, QByteArray> Snapshot(const QString& folder) {
  std::map<QString, QByteArray> files;
  QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo info(it.next());
    if (info.isDir())
      files[info.filePath()] = "<folder>";
    else if (info.size() > (1 << 22))
      files[info.filePath()] = "size:" + QByteArray::number(info.size());
    else
      files[info.filePath()] = Harness::ReadFile(info.filePath());
  }
  return files;
}

// While alive, writing a file past `bytes` fails as on a full disk (SIGXFSZ ignored, so the
// write call reports the error instead of ending the process).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = old_;
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = SIG_DFL;
};

// The paths whose snapshot entries differ, for failure messages.
inline QString SnapshotDifference(const std::map<QString, QByteArray>& a, const std::map<QString, QByteArray>& b) {
  QStringList out;
  for (const auto& [path, bytes] : a)
    if (!b.count(path) || b.at(path) != bytes) out << path;
  for (const auto& [path, bytes] : b)
    if (!a.count(path)) out << path;
  return out.join(QStringLiteral(", "));
}

// The search question for a file of this name and size, as the dialog log shows it.
inline QString WrongSize(const QString& name, qint64 size) {
  return QStringLiteral(
             "question:Wrong file size! Try find palette?\n%1 is %2 bytes, not the 21256 bytes of the usual layout. "
             "Yes searches the file for palettes; No reads nothing.")
      .arg(name)
      .arg(size);
}

inline bool RunningAsRoot() { return ::geteuid() == 0; }

}  // namespace swatchcraft::filetest
