// The proposal of "Make legible" for one slot with all five visions (the search over the role
// entries' lightness paths), against one full check of the slot (its seven pairs under one
// vision, what `swatchcraft-cli check` computes, for each of the five visions). The four themes are the demo palette
// DLL's. Also, for the record: every entry allowed to change, and AAA for all pairs (never possible, so the pairs that
// block are worked out as well).

#include "legibility/make_legible.h"
#include "readability/pairs.h"

#include <benchmark/benchmark.h>

namespace {

using namespace swatchcraft;

Palette Theme(int k) {
  // D6, FF, F4, E5, E9, EF, ED as 0xRRGGBB.
  static constexpr unsigned Themes[4][7] = {
      {0xFFB838, 0x1E1434, 0x7848C8, 0x3A2460, 0xD2BEFF, 0xAA82FA, 0xA06EF0},
      {0x082C48, 0xE8F6FA, 0x60BEDC, 0xA0D6E8, 0x2896BE, 0x0A5A82, 0x1878A0},
      {0x143418, 0xE6F2D6, 0xAAD678, 0x96C46E, 0x3C7832, 0x286024, 0x5A9646},
      {0xFF8820, 0x24100C, 0x7A2614, 0x541E12, 0xFFC878, 0xFAA046, 0xF08C32},
  };
  Palette slot{};
  for (std::size_t r = 0; r < RoleEntries.size(); ++r) {
    const unsigned rgb = Themes[k][r];
    slot[static_cast<std::size_t>(RoleEntries[r])] = (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
  }
  return slot;
}

void Propose(benchmark::State& state, const LegibilityRequest& request) {
  const Palette slot = Theme(static_cast<int>(state.range(0)));
  int changes = 0;
  for (auto _ : state) {
    const LegibilityProposal p = MakeLegible(slot, request);
    changes = static_cast<int>(p.Changes.size());
    benchmark::DoNotOptimize(p.Slot.data());
  }
  state.counters["changes"] = changes;
}

void BM_MakeLegible(benchmark::State& state) { Propose(state, LegibilityRequest{}); }
BENCHMARK(BM_MakeLegible)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_MakeLegibleEveryEntry(benchmark::State& state) {
  LegibilityRequest request;
  request.Changeable.assign(RoleEntries.begin(), RoleEntries.end());
  Propose(state, request);
}
BENCHMARK(BM_MakeLegibleEveryEntry)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_MakeLegibleAAA(benchmark::State& state) {
  LegibilityRequest request;
  request.AtLevel = Level::AAA;
  Propose(state, request);
}
BENCHMARK(BM_MakeLegibleAAA)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The check the proposal is judged by: the seven pairs under each of the five visions.
void BM_CheckSlot(benchmark::State& state) {
  const Palette slot = Theme(static_cast<int>(state.range(0)));
  for (auto _ : state)
    for (const Vision v : Visions) benchmark::DoNotOptimize(CheckReadability(slot, v).data());
}
BENCHMARK(BM_CheckSlot)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
