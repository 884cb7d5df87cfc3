// The JASC-PAL reader on any text: it stores exactly the entries the lines give, touches no
// entry past 255, and a written slot reads back as its red, green and blue.

#include "fuzz/fuzz_support.h"
#include "palette_formats/jasc_pal.h"
#include "text_fields/text_fields.h"

#include <string>
#include <vector>

namespace swatchcraft::fuzz {
namespace {

// The entries the text gives, in order, without the 256 cap. Empty lines give nothing, so
// splitting at every CR and every LF is the same as honouring CR LF pairs.
std::vector<PaletteEntry> EntriesOracle(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  std::vector<PaletteEntry> entries;
  std::size_t begin = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != '\r' && text[i] != '\n') continue;
    const std::string_view line = text.substr(begin, i - begin);
    begin = i + 1;
    if (DelimitedField(3, line, " ").empty()) continue;
    const auto r = static_cast<std::uint32_t>(JascFieldToInt(DelimitedField(1, line, " ")));
    const auto g = static_cast<std::uint32_t>(JascFieldToInt(DelimitedField(2, line, " ")));
    const auto b = static_cast<std::uint32_t>(JascFieldToInt(DelimitedField(3, line, " ")));
    entries.push_back(b * 65536u + g * 256u + r);
  }
  return entries;
}

}  // namespace
}  // namespace swatchcraft::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace swatchcraft;
  using namespace swatchcraft::fuzz;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  Guarded<Palette> palette;
  FillMarkers(palette.Value);
  const Palette before = palette.Value;
  const int stored = ReadJascPal(text, palette.Value);
  FUZZ_CHECK(palette.Intact());
  FUZZ_CHECK(stored >= 0 && stored <= PaletteSize);

  const std::vector<PaletteEntry> expected = EntriesOracle(text);
  FUZZ_CHECK(static_cast<std::size_t>(stored) == std::min<std::size_t>(expected.size(), PaletteSize));
  for (std::size_t n = 0; n < PaletteSize; ++n)
    FUZZ_CHECK(palette.Value[n] == (n < static_cast<std::size_t>(stored) ? expected[n] : before[n]));

  Guarded<Palette> again;
  FillMarkers(again.Value);
  FUZZ_CHECK(ReadJascPal(text, again.Value) == stored && again.Value == palette.Value);

  // Write -> read gives the red, green and blue of every entry back, extra bytes 0. It costs as
  // much as the rest together and hardly depends on the input: checked for one input in eight.
  if (ContentSample(data, size) % 8 != 0) return 0;
  const std::string written = JascPalText(palette.Value);
  Guarded<Palette> back;
  FillMarkers(back.Value);
  FUZZ_CHECK(ReadJascPal(written, back.Value) == PaletteSize);
  FUZZ_CHECK(back.Intact());
  for (std::size_t n = 0; n < PaletteSize; ++n) FUZZ_CHECK(back.Value[n] == (palette.Value[n] & 0xFFFFFFu));
  return 0;
}
