#include "cli/report.h"

#include <optional>

#include "files/native_path.h"

namespace swatchcraft::cli {
namespace {

std::string Colour(PaletteEntry entry) {
  return SixHexDigits(entry).Text() + " " + TwoHexDigits(static_cast<unsigned>(ExtraOf(entry))).Text();
}

}  // namespace

// A JSON string. A path is bytes: in one that is not UTF-8 each stray byte XX becomes \uDCXX,
// the "surrogate escape" that decoders such as Python's os.fsencode turn back into the byte
// (and the form the file library gives such a byte). The output stays valid JSON and tells
// every path apart.
std::string JsonString(const std::string& text) {
  const QString path = PathFromNative(text);
  std::string out = "\"";
  for (qsizetype i = 0; i < path.size(); ++i) {
    const char16_t c = path[i].unicode();
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      out += "\\u00" + TwoHexDigits(c).Text();
    } else if (c >= 0xDC80 && c <= 0xDCFF) {
      out += "\\uDC" + TwoHexDigits(c - 0xDC00u).Text();
    } else if (QChar::isHighSurrogate(c) && i + 1 < path.size()) {
      out += path.mid(i, 2).toStdString();
      ++i;
    } else {
      out += QString(QChar(c)).toStdString();
    }
  }
  return out + "\"";
}

namespace {

const char* LayoutName(DllLayout layout) {
  switch (layout) {
    case DllLayout::KnownSize:
      return "known-size";
    case DllLayout::Searched:
      return "searched";
    case DllLayout::None:
      break;
  }
  return "none";
}

bool HasSignature(const OpenedDll& opened, int slot) {
  return HasSignatureAt(opened.Bytes(), SlotOffset(opened.Info(), slot));
}

// An entry of the file as it stands, or none where its bytes run past the end.
std::optional<PaletteEntry> EntryAt(const std::vector<std::uint8_t>& bytes, std::int64_t offset) {
  if (offset < 0 || offset + 4 > static_cast<std::int64_t>(bytes.size())) return std::nullopt;
  const auto at = static_cast<std::size_t>(offset);
  return EntryOf(bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]);
}

}  // namespace

std::string DumpLine(int slot, int index, PaletteEntry entry) {
  return "slot " + std::to_string(slot) + " " + TwoHexDigits(static_cast<unsigned>(index)).Text() + " " + Colour(entry);
}

std::string InfoText(const std::string& path, const OpenedDll& opened) {
  std::string out = "file: " + path + "\nsize: " + std::to_string(opened.Bytes().size()) + "\nlayout: ";
  switch (opened.Info().Layout) {
    case DllLayout::KnownSize:
      out += "known size\n";
      break;
    case DllLayout::Searched:
      out += "searched\n";
      break;
    case DllLayout::None:
      out += opened.SearchAllowed
                 ? "none\nreason: no palette signature found\n"
                 : "none\nreason: size is not 21256 bytes and the file was not searched (use --search)\n";
      break;
  }
  if (opened.Info().Layout != DllLayout::None) out += "base: " + std::to_string(opened.Info().Base) + "\n";
  out += "shown: " + std::to_string(opened.ShownSlotCount()) + "\n";
  for (int slot = 1; slot <= SlotCount; ++slot) {
    if (!opened.SlotFilled(slot)) continue;
    out += "slot " + std::to_string(slot) + " offset " + std::to_string(SlotOffset(opened.Info(), slot)) +
           " signature " + (HasSignature(opened, slot) ? "yes" : "no") + " shown " +
           (slot <= opened.ShownSlotCount() ? "yes" : "no") + " entries " + std::to_string(opened.EntriesRead(slot)) +
           "\n";
  }
  return out;
}

std::string InfoJson(const std::string& path, const OpenedDll& opened) {
  const bool located = opened.Info().Layout != DllLayout::None;
  std::string reason = "null";
  if (!located) reason = opened.SearchAllowed ? "\"not-found\"" : "\"not-searched\"";
  std::string out =
      "{\"schema\":1,\"file\":" + JsonString(path) + ",\"size\":" + std::to_string(opened.Bytes().size()) +
      ",\"search\":" + (opened.SearchAllowed ? "true" : "false") + ",\"layout\":\"" + LayoutName(opened.Info().Layout) +
      "\",\"reason\":" + reason + ",\"base\":" + (located ? std::to_string(opened.Info().Base) : "null") +
      ",\"shown\":" + std::to_string(opened.ShownSlotCount()) + ",\"slots\":[";
  bool first = true;
  for (int slot = 1; slot <= SlotCount; ++slot) {
    if (!opened.SlotFilled(slot)) continue;
    out += first ? "" : ",";
    first = false;
    out += "{\"slot\":" + std::to_string(slot) + ",\"offset\":" + std::to_string(SlotOffset(opened.Info(), slot)) +
           ",\"signature\":" + (HasSignature(opened, slot) ? "true" : "false") +
           ",\"shown\":" + (slot <= opened.ShownSlotCount() ? "true" : "false") +
           ",\"entries\":" + std::to_string(opened.EntriesRead(slot)) + "}";
  }
  return out + "]}\n";
}

std::string PatchReport(const std::string& path, const DllPatch& patch) {
  const std::vector<std::uint8_t>& before = patch.Target.File.Bytes;
  std::string out;
  for (int slot = 1; slot <= patch.Patched; ++slot) {
    const std::int64_t offset = SlotOffset(patch.Target.Layout, slot);
    std::string changes;
    int differing = 0;
    for (int n = 0; n < PaletteSize; ++n) {
      const auto was = EntryAt(before, offset + 4 * n);
      const auto now = EntryAt(patch.Bytes, offset + 4 * n);
      if (was == now) continue;
      ++differing;
      changes += "  " + DumpLine(slot, n, now.value_or(0)) + " was " +
                 (was ? Colour(*was) : std::string("past the end of the file")) + "\n";
    }
    out += "write slot " + std::to_string(slot) + " at offset " + std::to_string(offset) + "-" +
           std::to_string(offset + PaletteBlockSize - 1) + ": " + std::to_string(differing) +
           (differing == 1 ? " entry differs\n" : " entries differ\n") + changes;
  }
  out += "size: " + std::to_string(before.size());
  if (patch.Bytes.size() != before.size()) out += " -> " + std::to_string(patch.Bytes.size());
  out += "\n";
  if (patch.Replaced)
    out += "wrote " + path + "\n";
  else if (patch.What == DllPatch::Outcome::Unchanged)
    out += "unchanged: " + path + " already holds these bytes; not written\n";
  else
    out += "dry run: " + path + " not written\n";
  return out;
}

}  // namespace swatchcraft::cli
