// Colours found in any text: never more than 256, no extra byte from text, what the writer
// writes reads back the same, a paste keeps every extra byte, and on texts of hex codes and
// separators alone the scan matches the run-by-run rule.

#include "fuzz/fuzz_support.h"
#include "colour/clipboard_record.h"
#include "colour/colour_text.h"

#include <string>
#include <vector>

namespace swatchcraft::fuzz {
namespace {

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

int Nibble(char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

// Maximal runs of hex digits: after "#" of 3, 6 or 8 digits, otherwise of 6 or 8, are colours.
std::vector<PaletteEntry> HexRunOracle(std::string_view text) {
  std::vector<PaletteEntry> colours;
  for (std::size_t at = 0; at < text.size() && colours.size() < 256;) {
    if (!IsHex(text[at])) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < text.size() && IsHex(text[end])) ++end;
    const std::size_t n = end - at;
    const bool hash = at > 0 && text[at - 1] == '#';
    auto channel = [&](int k) {
      return n == 3 ? Nibble(text[at + k]) * 17 : Nibble(text[at + 2 * k]) * 16 + Nibble(text[at + 2 * k + 1]);
    };
    if (n == 6 || n == 8 || (hash && n == 3))
      colours.push_back(static_cast<PaletteEntry>(channel(0) | channel(1) << 8 | channel(2) << 16));
    at = end;
  }
  return colours;
}

}  // namespace
}  // namespace swatchcraft::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace swatchcraft;
  using namespace swatchcraft::fuzz;
  Input in(data, size);
  const std::uint8_t mode = in.Byte();
  const Selection sel{in.Byte() % 16, in.Byte() % 16, 15, 15};
  std::string text(in.RestText());
  if (mode & 1) {
    // Hex digits, "#", "x" and separators only, after a separator: no line starts with numbers.
    static constexpr char Alphabet[] = "0123456789abcdefABCDEF#x ,;";
    for (char& c : text) c = Alphabet[static_cast<unsigned char>(c) % (sizeof Alphabet - 1)];
    text.insert(0, ";");
  }

  const ColourText found = ParseColourText(text);
  FUZZ_CHECK(found.Colours.size() <= 256);
  const bool record =
      text.starts_with(ClipboardTag) && (text.size() == ClipboardTag.size() || text[ClipboardTag.size()] == ':');
  FUZZ_CHECK(found.WholeEntries == record);
  if (record)
    FUZZ_CHECK(found.Colours == ParseClipboardRecord(text));
  else
    for (PaletteEntry colour : found.Colours) FUZZ_CHECK(colour <= 0xFFFFFFu);
  if (mode & 1) FUZZ_CHECK(found.Colours == HexRunOracle(text));

  if (!found.WholeEntries) FUZZ_CHECK(ParseColourText(ColourTextLines(found.Colours)).Colours == found.Colours);

  Guarded<Palette> palette;
  FillMarkers(palette.Value);
  const Palette before = palette.Value;
  Palette byPaste = before;
  PasteBuffer(byPaste, sel, found.Colours);
  PasteColours(palette.Value, sel, found);
  FUZZ_CHECK(palette.Intact());
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (found.WholeEntries) {
      FUZZ_CHECK(palette.Value[i] == byPaste[i]);
    } else {
      FUZZ_CHECK((palette.Value[i] & 0xFFFFFFu) == (byPaste[i] & 0xFFFFFFu));
      FUZZ_CHECK((palette.Value[i] >> 24) == (before[i] >> 24));
    }
  }
  return 0;
}
