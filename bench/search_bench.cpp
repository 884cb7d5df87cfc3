// Signature search throughput: FindFirstPalette against glibc memmem for the same 8 bytes over
// the same 256 MiB buffer, with the only findable signature near the end so both scan it all.

#include "palette_files/dll_layout.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

using namespace swatchcraft;

constexpr std::size_t BufferSize = std::size_t{256} << 20;

// The last findable place: 16 bytes before the end, after a non-zero byte (an even zero run).
void PlantNearEnd(std::vector<std::uint8_t>& bytes) {
  const std::size_t at = bytes.size() - 16;
  bytes[at - 1] = 0x42;
  std::memcpy(bytes.data() + at, PaletteSignature.data(), PaletteSignature.size());
}

enum class Kind { Random, ZeroHeavy, SteppedOver };

// Random: uniform bytes. ZeroHeavy: 7 in 8 bytes zero, the rest random, so the signature's
// zeros match everywhere. SteppedOver: zero-heavy, plus a signature every 4 KiB that begins one
// byte into its zero run, which the format's scan steps over (each costs the fast search a check).
const std::vector<std::uint8_t>& Buffer(Kind kind) {
  static std::vector<std::uint8_t> buffers[3];
  auto& bytes = buffers[static_cast<int>(kind)];
  if (!bytes.empty()) return bytes;
  bytes.resize(BufferSize);
  std::mt19937_64 random(42 + static_cast<int>(kind));
  for (std::size_t i = 0; i < bytes.size(); i += 8) {
    const std::uint64_t r = random();
    std::memcpy(bytes.data() + i, &r, 8);
  }
  if (kind != Kind::Random)
    for (std::size_t i = 0; i < bytes.size(); ++i)
      if (bytes[i] & 0x07) bytes[i] = 0;  // keeps about one byte in eight, of which some zero too
  if (kind == Kind::SteppedOver)
    for (std::size_t at = 4096; at + 4096 < bytes.size(); at += 4096) {
      bytes[at - 2] = 0x42;
      bytes[at - 1] = 0;
      std::memcpy(bytes.data() + at, PaletteSignature.data(), PaletteSignature.size());
    }
  PlantNearEnd(bytes);
  return bytes;
}

void CheckSame(benchmark::State& state, const std::vector<std::uint8_t>& bytes) {
  const auto found = FindFirstPalette(bytes);
  if (!found || *found != static_cast<std::int64_t>(bytes.size()) - 16)
    state.SkipWithError("the search did not find the planted signature at the end");
}

void BM_FindFirstPalette(benchmark::State& state) {
  const auto& bytes = Buffer(static_cast<Kind>(state.range(0)));
  CheckSame(state, bytes);
  for (auto _ : state) benchmark::DoNotOptimize(FindFirstPalette(bytes));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void BM_Memmem(benchmark::State& state) {
  const auto& bytes = Buffer(static_cast<Kind>(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(memmem(bytes.data(), bytes.size(), PaletteSignature.data(), PaletteSignature.size()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// Every occurrence in turn, as the fast search must visit them where the scan steps over
// signatures: the fair memmem baseline for the stepped-over buffer.
void BM_MemmemEvery(benchmark::State& state) {
  const auto& bytes = Buffer(static_cast<Kind>(state.range(0)));
  for (auto _ : state) {
    const std::uint8_t* at = bytes.data();
    const std::uint8_t* end = bytes.data() + bytes.size();
    const void* found = nullptr;
    while ((found = memmem(at, static_cast<std::size_t>(end - at), PaletteSignature.data(), PaletteSignature.size())))
      at = static_cast<const std::uint8_t*>(found) + 1;
    benchmark::DoNotOptimize(at);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// The literal byte loop, for scale: what the fast search replaces.
void BM_FindFirstPaletteReference(benchmark::State& state) {
  const auto& bytes = Buffer(static_cast<Kind>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(FindFirstPaletteReference(bytes));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void Kinds(benchmark::internal::Benchmark* b) {
  b->ArgName("kind")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(0.5);
}

BENCHMARK(BM_FindFirstPalette)->Apply(Kinds);
BENCHMARK(BM_Memmem)->Apply(Kinds);
BENCHMARK(BM_MemmemEvery)->Apply(Kinds);
BENCHMARK(BM_FindFirstPaletteReference)->Apply(Kinds);

}  // namespace

BENCHMARK_MAIN();
