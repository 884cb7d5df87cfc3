#include "cli/report.h"

#include <cstdio>
#include <optional>

namespace swatchcraft::cli {
namespace {

std::string Hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*X", digits, value);
  return text;
}

std::string Colour(ColorEntry entry) {
  return Hex(entry & 0xFF, 2) + Hex((entry >> 8) & 0xFF, 2) + Hex((entry >> 16) & 0xFF, 2) + " " +
         Hex(entry >> 24, 2);
}

// Length of the well-formed UTF-8 sequence starting at text[at], or 0 if there is none.
std::size_t Utf8SequenceAt(const std::string& text, std::size_t at) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (at + length > text.size() || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k)
    if (byte(k) < 0x80 || byte(k) > 0xBF) return 0;
  return length;
}

}  // namespace

// A JSON string. A path is bytes: in one that is not UTF-8 each stray byte XX becomes \uDCXX,
// the "surrogate escape" that decoders such as Python's os.fsencode turn back into the byte.
// The output stays valid JSON and tells every path apart.
std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      out += "\\u00" + Hex(byte, 2);
    } else if (byte >= 0x80) {
      const std::size_t length = Utf8SequenceAt(text, i);
      if (length == 0) {
        out += "\\uDC" + Hex(byte, 2);
      } else {
        out.append(text, i, length);
        i += length;
        continue;
      }
    } else {
      out += c;
    }
    ++i;
  }
  return out + "\"";
}

namespace {

const char* LayoutName(DllLayout layout) {
  switch (layout) {
    case DllLayout::KnownSize: return "known-size";
    case DllLayout::Searched: return "searched";
    case DllLayout::None: break;
  }
  return "none";
}

bool HasSignature(const OpenedDll& opened, int slot) {
  return HasSignatureAt(opened.Bytes, SlotOffset(opened.Info, slot));
}

// An entry of the file as it stands, or none where its bytes run past the end.
std::optional<ColorEntry> EntryAt(const std::vector<std::uint8_t>& bytes, std::int64_t offset) {
  if (offset < 0 || offset + 4 > static_cast<std::int64_t>(bytes.size())) return std::nullopt;
  const auto at = static_cast<std::size_t>(offset);
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<ColorEntry>(bytes[at + 3]) << 24;
}

}  // namespace

std::string DumpLine(int slot, int index, ColorEntry entry) {
  return "slot " + std::to_string(slot) + " " + Hex(static_cast<unsigned>(index), 2) + " " + Colour(entry);
}

std::string InfoText(const std::string& path, const OpenedDll& opened) {
  std::string out = "file: " + path + "\nsize: " + std::to_string(opened.Bytes.size()) + "\nlayout: ";
  switch (opened.Info.Layout) {
    case DllLayout::KnownSize: out += "known size\n"; break;
    case DllLayout::Searched: out += "searched\n"; break;
    case DllLayout::None:
      out += opened.SearchAllowed ? "none\nreason: no palette signature found\n"
                                  : "none\nreason: size is not 21256 bytes and the file was not searched (use --search)\n";
      break;
  }
  if (opened.Info.Layout != DllLayout::None) out += "base: " + std::to_string(opened.Info.Base) + "\n";
  out += "shown: " + std::to_string(opened.ShownSlotCount) + "\n";
  for (int slot = 1; slot <= SlotCount; ++slot) {
    if (!opened.SlotFilled(slot)) continue;
    out += "slot " + std::to_string(slot) + " offset " + std::to_string(SlotOffset(opened.Info, slot)) +
           " signature " + (HasSignature(opened, slot) ? "yes" : "no") + " shown " +
           (slot <= opened.ShownSlotCount ? "yes" : "no") + " entries " +
           std::to_string(opened.EntriesRead[static_cast<std::size_t>(slot - 1)]) + "\n";
  }
  return out;
}

std::string InfoJson(const std::string& path, const OpenedDll& opened) {
  const bool located = opened.Info.Layout != DllLayout::None;
  std::string reason = "null";
  if (!located) reason = opened.SearchAllowed ? "\"not-found\"" : "\"not-searched\"";
  std::string out = "{\"schema\":1,\"file\":" + JsonString(path) +
                    ",\"size\":" + std::to_string(opened.Bytes.size()) +
                    ",\"search\":" + (opened.SearchAllowed ? "true" : "false") +
                    ",\"layout\":\"" + LayoutName(opened.Info.Layout) + "\",\"reason\":" + reason +
                    ",\"base\":" + (located ? std::to_string(opened.Info.Base) : "null") +
                    ",\"shown\":" + std::to_string(opened.ShownSlotCount) + ",\"slots\":[";
  bool first = true;
  for (int slot = 1; slot <= SlotCount; ++slot) {
    if (!opened.SlotFilled(slot)) continue;
    out += first ? "" : ",";
    first = false;
    out += "{\"slot\":" + std::to_string(slot) + ",\"offset\":" + std::to_string(SlotOffset(opened.Info, slot)) +
           ",\"signature\":" + (HasSignature(opened, slot) ? "true" : "false") +
           ",\"shown\":" + (slot <= opened.ShownSlotCount ? "true" : "false") +
           ",\"entries\":" + std::to_string(opened.EntriesRead[static_cast<std::size_t>(slot - 1)]) + "}";
  }
  return out + "]}\n";
}

std::string PatchReport(const std::string& path, const OpenedDll& opened,
                        const std::vector<std::uint8_t>& patchedBytes,
                        const std::array<bool, SlotCount>& patched, bool dryRun) {
  std::string out;
  for (int slot = 1; slot <= SlotCount; ++slot) {
    if (!patched[static_cast<std::size_t>(slot - 1)]) continue;
    const std::int64_t offset = SlotOffset(opened.Info, slot);
    std::string changes;
    int differing = 0;
    for (int n = 0; n < PaletteSize; ++n) {
      const auto before = EntryAt(opened.Bytes, offset + 4 * n);
      const auto after = EntryAt(patchedBytes, offset + 4 * n);
      if (before == after) continue;
      ++differing;
      changes += "  " + DumpLine(slot, n, after.value_or(0)) + " was " +
                 (before ? Colour(*before) : std::string("past the end of the file")) + "\n";
    }
    out += "write slot " + std::to_string(slot) + " at offset " + std::to_string(offset) + "-" +
           std::to_string(offset + PaletteBlockSize - 1) + ": " + std::to_string(differing) +
           (differing == 1 ? " entry differs\n" : " entries differ\n") + changes;
  }
  out += "size: " + std::to_string(opened.Bytes.size());
  if (patchedBytes.size() != opened.Bytes.size()) out += " -> " + std::to_string(patchedBytes.size());
  out += "\n";
  out += dryRun ? "dry run: " + path + " not written\n" : "wrote " + path + "\n";
  return out;
}

}  // namespace swatchcraft::cli
