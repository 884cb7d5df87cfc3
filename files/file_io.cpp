/*
 * Moves whole files between disk and memory and reports each failure as a ready-to-show text in
 * the caller's `error`. Reads take the size once, refuse what is over the limit and collect up to
 * that many bytes. Writes go through QSaveFile, so the target keeps its old content until the
 * commit. The text overload and the copy both end in the byte-span writer, which holds the write
 * checks.
 */
#include "files/file_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace swatchcraft {
namespace {

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

// The three values go into one arg() call, so a "%2" or "%3" inside a path or reason is left as it
// is.
QString Failure(const char* what, const QString& path, const QString& reason) {
  return QStringLiteral("%1 \"%2\".\n%3").arg(QLatin1String(what), Shown(path), reason);
}

}  // namespace

bool IsExistingFile(const QString& path) {
  if (path.isEmpty()) return false;
  const QFileInfo info(path);
  return info.exists() && info.isFile();
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const QString& path, QString& error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = Failure("Cannot open file", path, file.errorString());
    return std::nullopt;
  }
  // The size is tested before the buffer is allocated; bytes added to the file after this point
  // are not read.
  const qint64 size = file.size();
  if (size > LargestFileSize) {
    error = Failure("Cannot read file", path,
                    QStringLiteral("The file is 2 GiB or larger; palette files must be smaller."));
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  qint64 done = 0;
  while (done < size) {
    const qint64 got = file.read(reinterpret_cast<char*>(bytes.data()) + done, size - done);
    if (got < 0) {
      error = Failure("Cannot read file", path, file.errorString());
      return std::nullopt;
    }
    if (got == 0) break;  // the file shrank while we read it
    done += got;
  }
  // Drops the unread tail: with a size of 1000 and an end after 600 bytes, 600 remain.
  bytes.resize(static_cast<std::size_t>(done));
  return bytes;
}

bool WriteWholeFile(const QString& path, std::span<const std::uint8_t> bytes, QString& error) {
  if (QFileInfo(path).isDir()) {
    error = Failure("Cannot write file", path, QStringLiteral("It is a folder."));
    return false;
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    error = Failure("Cannot write file", path, file.errorString());
    return false;
  }
  const auto size = static_cast<qint64>(bytes.size());
  // QSaveFile::commit() does not see an error raised while flushing its buffer (a full disk),
  // and would put the cut-off file in place: flush first and check.
  if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size || !file.flush() || !file.commit()) {
    // The error text is taken before cancelWriting(), while it still describes the failed step.
    error = Failure("Cannot write file", path, file.errorString());
    file.cancelWriting();
    return false;
  }
  return true;
}

bool WriteWholeFile(const QString& path, std::string_view text, QString& error) {
  return WriteWholeFile(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), error);
}

bool CreateEmptyFile(const QString& path, QString& error) {
  QFile file(path);
  // NewOnly makes the open fail when the file exists, so existing content is never truncated.
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
    error = Failure("Cannot create file", path, file.errorString());
    return false;
  }
  return true;
}

bool CopyFileOver(const QString& source, const QString& target, QString& error) {
  // The source is wholly in memory before the target is touched, so a failed read leaves the
  // target alone.
  const auto bytes = ReadWholeFile(source, error);
  return bytes && WriteWholeFile(target, *bytes, error);
}

}  // namespace swatchcraft
