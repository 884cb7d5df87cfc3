// The clipboard record and the paste on any text and any selection: the parse matches the
// field-by-field rule, a paste writes exactly the entries it should and none past 255, and a
// copied run survives the record unchanged.

#include "fuzz/fuzz_support.h"
#include "colour/clipboard_record.h"
#include "grid/selection.h"
#include "text_fields/text_fields.h"

#include <algorithm>
#include <string>
#include <vector>

namespace swatchcraft::fuzz {
namespace {

// Fields 2, 3, ... up to the first empty one, as the record rule says; stops once `cap` are taken.
std::vector<PaletteEntry> RecordOracle(std::string_view text, std::size_t cap) {
  std::vector<PaletteEntry> entries;
  if (DelimitedField(1, text, ":") != ClipboardTag) return entries;
  for (int n = 2; entries.size() < cap; ++n) {
    const std::string_view field = DelimitedField(n, text, ":");
    if (field.empty()) break;
    entries.push_back(ClipboardFieldToEntry(field));
  }
  return entries;
}

// The paste loop as described: for i < max(L, C), target start + i if at most 255.
void PasteOracle(Palette& palette, const Selection& sel, std::span<const PaletteEntry> buffer) {
  if (buffer.empty() || !IsValidSelection(sel)) return;
  const std::int64_t n = std::max<std::int64_t>(static_cast<std::int64_t>(buffer.size()), sel.Count());
  for (std::int64_t i = 0; i < n; ++i) {
    const std::int64_t p = sel.StartIndex() + i;
    if (p <= 255) palette[static_cast<std::size_t>(p)] = buffer[static_cast<std::size_t>(i) % buffer.size()];
  }
}

Selection SelectionFrom(Input& in) {
  const std::uint8_t kind = in.Byte();
  const auto value = [&] {
    return kind & 1 ? static_cast<std::int32_t>(in.U32()) : static_cast<std::int32_t>(in.Byte() % 16);
  };
  Selection sel{value(), value(), value(), value()};
  // Arbitrary 32-bit rows and columns stay as they are: the core must refuse them.
  if (!(kind & 1) && (kind & 2) && sel.StartIndex() > sel.EndIndex()) {
    std::swap(sel.SelStartRow, sel.SelEndRow);
    std::swap(sel.SelStartCol, sel.SelEndCol);
  }
  return sel;
}

}  // namespace
}  // namespace swatchcraft::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace swatchcraft;
  using namespace swatchcraft::fuzz;
  Input in(data, size);
  const Selection sel = SelectionFrom(in);
  const bool tagged = in.Byte() & 1;
  std::string text(in.RestText());
  if (tagged) text.insert(0, ClipboardTag);  // most inputs should be records

  const std::vector<PaletteEntry> parsed = ParseClipboardRecord(text);
  FUZZ_CHECK(parsed.size() <= MaxUsefulBufferLength);
  FUZZ_CHECK(parsed == RecordOracle(text, MaxUsefulBufferLength));
  FUZZ_CHECK(ParseClipboardRecord(text) == parsed);

  Guarded<Palette> palette;
  FillMarkers(palette.Value);
  Palette expected = palette.Value;
  PasteBuffer(palette.Value, sel, parsed);
  PasteOracle(expected, sel, parsed);
  FUZZ_CHECK(palette.Intact());
  FUZZ_CHECK(palette.Value == expected);

  // Copy -> record -> parse -> paste onto the same selection of another slot reproduces the run.
  const std::vector<PaletteEntry> copied = CopySelection(palette.Value, sel);
  FUZZ_CHECK(copied.empty() == !IsValidSelection(sel));
  if (!copied.empty()) {
    FUZZ_CHECK(copied.size() == static_cast<std::size_t>(sel.Count()));
    const std::string record = ClipboardRecord(copied);
    FUZZ_CHECK(record.find_first_of("\r\n") == std::string::npos);
    FUZZ_CHECK(ParseClipboardRecord(record) == copied);
    Guarded<Palette> other;
    FillMarkers(other.Value);
    for (auto& e : other.Value) e = ~e;
    const Palette otherBefore = other.Value;
    PasteBuffer(other.Value, sel, ParseClipboardRecord(record));
    FUZZ_CHECK(other.Intact());
    for (int n = 0; n < PaletteSize; ++n)
      FUZZ_CHECK(
          other.Value[static_cast<std::size_t>(n)] ==
          (sel.Contains(n) ? palette.Value[static_cast<std::size_t>(n)] : otherBefore[static_cast<std::size_t>(n)]));
  }
  return 0;
}
