// Colours in a 100 MB text: ParseColourText looks at a bounded start of it whatever its size,
// against one memchr pass over the whole text, the least a scan of all of it would cost.
// The counter bytes_looked_at is what the parser may touch; it holds no copy of the text.

#include "colour/colour_text.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

namespace {

using namespace swatchcraft;

constexpr std::size_t TextSize = std::size_t{100} << 20;

enum class Kind { Prose, HexList, Record };

// Prose: words and numbers, no colour anywhere, so the scan runs to its limit. HexList: codes
// from the start, so it stops at 256 colours. Record: the clipboard record of many entries.
const std::string& Text(Kind kind) {
  static std::string texts[3];
  std::string& text = texts[static_cast<int>(kind)];
  if (!text.empty()) return text;
  text.reserve(TextSize + 64);
  const char* unit = kind == Kind::Prose     ? "The quick brown fox jumps over 13 lazy dogs; no colour here. "
                     : kind == Kind::HexList ? "#1A2B3C, "
                                             : ":4294967295";
  if (kind == Kind::Record) text = "Swatchcraft data";
  while (text.size() < TextSize) text += unit;
  return text;
}

void BM_ParseColourText(benchmark::State& state) {
  const std::string& text = Text(static_cast<Kind>(state.range(0)));
  std::size_t found = 0;
  for (auto _ : state) {
    const ColourText colours = ParseColourText(text);
    found = colours.Colours.size();
    benchmark::DoNotOptimize(colours.Colours.data());
  }
  state.counters["colours"] = static_cast<double>(found);
  state.counters["bytes_looked_at"] = static_cast<double>(std::min(text.size(), ColourTextScanLimit));
  state.counters["text_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ParseColourText)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_MemchrWholeText(benchmark::State& state) {
  const std::string& text = Text(Kind::Prose);
  for (auto _ : state) benchmark::DoNotOptimize(std::memchr(text.data(), '#', text.size()));
}
BENCHMARK(BM_MemchrWholeText)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
