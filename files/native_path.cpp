/*
 * Converts file paths between native bytes and QString without losing bytes that are not UTF-8.
 * PathFromNative turns each such byte into a lone low surrogate, U+DC80 to U+DCFF, and NativePath
 * turns that back into the byte. Well-formed UTF-8 cannot yield a lone surrogate, so escapes and
 * real text stay apart. DisplayPath makes a form for showing, not for opening files.
 */
#include "files/native_path.h"

#include <QDir>

namespace swatchcraft {
namespace {

constexpr char16_t EscapeBase = 0xDC00;

// Length of the well-formed UTF-8 sequence at text[at], or 0 when there is none there.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;  // no encoded surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // The length test comes first, so byte(1) is read only when the whole sequence fits in the text.
  if (at + length > text.size() || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k)
    if (byte(k) < 0x80 || byte(k) > 0xBF) return 0;
  return length;
}

bool IsEscape(char16_t c) { return c >= EscapeBase + 0x80 && c <= EscapeBase + 0xFF; }

}  // namespace

QString PathFromNative(std::string_view bytes) {
  QString path;
  path.reserve(static_cast<qsizetype>(bytes.size()));
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t length = Utf8SequenceAt(bytes, i);
    if (length == 0) {
      path += QChar(static_cast<char16_t>(EscapeBase + static_cast<unsigned char>(bytes[i])));
      // Only one byte is skipped, so the next can start a sequence of its own: E2 41 gives U+DCE2,
      // then "A".
      ++i;
    } else {
      path += QString::fromUtf8(bytes.data() + i, static_cast<qsizetype>(length));
      i += length;
    }
  }
  return path;
}

std::optional<std::string> NativePath(const QString& path) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(path.size()));
  for (qsizetype i = 0; i < path.size(); ++i) {
    const char16_t c = path[i].unicode();
    if (c == 0) return std::nullopt;
    // Pairs must be tested before escapes: U+1F480 is D83D DC80, and its second half alone would
    // pass IsEscape and become the byte 0x80.
    if (QChar::isHighSurrogate(c) && i + 1 < path.size() && QChar::isLowSurrogate(path[i + 1].unicode())) {
      bytes += path.mid(i, 2).toStdString();
      ++i;
    } else if (IsEscape(c)) {
      bytes += static_cast<char>(c - EscapeBase);
    } else if (QChar::isSurrogate(c)) {
      return std::nullopt;
    } else {
      bytes += QString(QChar(c)).toStdString();
    }
  }
  return bytes;
}

QString DisplayPath(const QString& path) {
  QString shown = QDir::toNativeSeparators(path);
  for (QChar& c : shown)
    if (IsEscape(c.unicode())) c = QChar(QChar::ReplacementCharacter);
  return shown;
}

}  // namespace swatchcraft
