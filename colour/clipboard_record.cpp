#include "colour/clipboard_record.h"

#include <algorithm>

#include "text_fields/text_fields.h"

namespace swatchcraft {
namespace {

constexpr char FieldDelimiter = ':';

}  // namespace

std::vector<PaletteEntry> CopySelection(const Palette& palette, const Selection& sel) {
  if (!IsValidSelection(sel)) return {};
  const auto first = palette.begin() + sel.StartIndex();
  return std::vector<PaletteEntry>(first, first + sel.Count());
}

std::string ClipboardRecord(std::span<const PaletteEntry> entries) {
  std::string record(ClipboardTag);
  record.reserve(record.size() + entries.size() * 11);  // ":" + at most 10 digits each
  for (PaletteEntry entry : entries) {
    record += FieldDelimiter;
    record += std::to_string(entry);
  }
  return record;
}

std::vector<PaletteEntry> ParseClipboardRecord(std::string_view text) {
  const std::string_view delims(&FieldDelimiter, 1);
  if (DelimitedField(1, text, delims) != ClipboardTag) return {};
  std::vector<PaletteEntry> entries;
  // Field 1 is the tag, so the first colon sits right behind it (or the text ends there).
  std::size_t begin = ClipboardTag.size() + 1;
  while (begin < text.size() && entries.size() < MaxUsefulBufferLength) {
    const std::size_t end = std::min(text.find(FieldDelimiter, begin), text.size());
    if (end == begin) break;  // the first empty field ends the record
    entries.push_back(ClipboardFieldToEntry(text.substr(begin, end - begin)));
    begin = end + 1;
  }
  return entries;
}

std::size_t PastedCount(const Selection& sel, std::size_t bufferLength) {
  if (bufferLength == 0 || !IsValidSelection(sel)) return 0;
  const std::size_t count = std::max(bufferLength, static_cast<std::size_t>(sel.Count()));
  // Targets past entry 255 are skipped.
  return std::min(count, static_cast<std::size_t>(PaletteSize - sel.StartIndex()));
}

void PasteBuffer(Palette& palette, const Selection& sel, std::span<const PaletteEntry> buffer) {
  // i < 256 - start also keeps i mod L cheap for long buffers.
  const std::size_t written = PastedCount(sel, buffer.size());
  if (written == 0) return;  // before the start index: a selection refused may overflow it
  const auto start = static_cast<std::size_t>(sel.StartIndex());
  for (std::size_t i = 0; i < written; ++i) palette[start + i] = buffer[i % buffer.size()];
}

}  // namespace swatchcraft
