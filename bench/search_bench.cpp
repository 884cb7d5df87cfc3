// Signature search throughput over 256 MiB buffers whose only findable signature lies 16 bytes
// before the end, so every search reads them whole. Each buffer is searched by FindFirstPalette,
// by each of its paths this machine runs (path_AVX2, path_SSE2, path_memmem), and by the baselines:
//   memchr for a byte the buffer does not hold  (what one pass over the memory costs)
//   memmem for the signature, called again after every occurrence
//                                               (what a memmem search has to do where the
//                                                format's scan steps over a signature)
//   the format's byte loop                      (for scale)
// Only one buffer is held at a time: the benchmarks run kind after kind.

#include "palette_dll/dll_layout.h"
#include "palette_dll/signature_scan.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace swatchcraft;
using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t BufferSize = std::size_t{256} << 20;
constexpr std::uint8_t AbsentByte = 0xA5;  // no buffer holds it: memchr reads every byte

struct Kind {
  const char* Name;
  std::function<void(Bytes&)> Fill;
};

void FillRandom(Bytes& bytes, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  for (std::size_t i = 0; i < bytes.size(); i += 8) {
    const std::uint64_t r = random();
    std::memcpy(bytes.data() + i, &r, 8);
  }
  for (auto& b : bytes)
    if (b == AbsentByte) b = AbsentByte - 1;
}

// The format's scan finds a signature exactly when it starts an even distance into its run of
// zeros (see signature_scan.cpp); walking every occurrence left to right, this breaks each one
// the scan would find by its last byte. (A changed byte only moves the start of a run that
// begins there, further right, and is seen when the walk gets there.)
void BreakFindable(Bytes& bytes) {
  const std::uint8_t* data = bytes.data();
  std::size_t from = 0;
  while (const void* hit = memmem(data + from, bytes.size() - from, PaletteSignature.data(), PaletteSignature.size())) {
    const std::size_t at = static_cast<std::size_t>(static_cast<const std::uint8_t*>(hit) - data);
    std::size_t run = at;
    while (run > 0 && data[run - 1] == 0) --run;
    if ((at - run) % 2 == 0) bytes[at + 7] = 0xCC;
    from = at + 1;
  }
}

// The one findable place: 16 bytes before the end, after a non-zero byte (an even zero run).
void PlantNearEnd(Bytes& bytes, std::uint8_t before) {
  const std::size_t at = bytes.size() - 16;
  if (before != 0) bytes[at - 1] = before;
  std::memcpy(bytes.data() + at, PaletteSignature.data(), PaletteSignature.size());
}

const Kind Kinds[] = {
    {"random", [](Bytes& b) { FillRandom(b, 42); }},
    // 7 in 8 bytes zero, the others multiples of 8: 0xFF and 0xCC only where planted.
    {"zero_heavy",
     [](Bytes& b) {
       FillRandom(b, 43);
       for (auto& x : b)
         if (x & 0x07) x = 0;
     }},
    // zero_heavy plus a signature every 4 KiB one byte into its run, which the scan steps over.
    {"stepped_over",
     [](Bytes& b) {
       FillRandom(b, 44);
       for (auto& x : b)
         if (x & 0x07) x = 0;
       for (std::size_t at = 4096; at + 4096 < b.size(); at += 4096) {
         b[at - 2] = 0x42;
         b[at - 1] = 0;
         std::memcpy(b.data() + at, PaletteSignature.data(), PaletteSignature.size());
       }
     }},
    // 7 in 8 bytes zero, the others uniform: pieces of the signature's tail occur by chance.
    {"zero_heavy_uniform",
     [](Bytes& b) {
       FillRandom(b, 45);
       std::mt19937_64 random(46);
       for (std::size_t i = 0; i < b.size(); i += 64) {
         const std::uint64_t keep = random() & random() & random();  // each bit set with odds 1 in 8
         for (std::size_t k = 0; k < 64; ++k)
           if (!(keep >> k & 1)) b[i + k] = 0;
       }
       BreakFindable(b);
     }},
    // One run of zeros over the whole buffer, the signature at its end: the run must be walked back.
    {"zero_run", [](Bytes& b) { std::fill(b.begin(), b.end(), 0); }},
    // Only the bytes 00, FF and CC, uniform: the tail FF FF CC 00 every 81 bytes, the whole
    // signature every 6561, each one the scan would find broken.
    {"only_00_ff_cc",
     [](Bytes& b) {
       std::mt19937_64 random(47);
       constexpr std::uint8_t three[3] = {0x00, 0xFF, 0xCC};
       for (auto& x : b) x = three[random() % 3];
       BreakFindable(b);
     }},
};

// The buffer of the kind now measured; the last kind's memory is given back first.
const Bytes& Buffer(int kind) {
  static int held = -1;
  static Bytes bytes;
  if (held != kind) {
    bytes.clear();
    bytes.shrink_to_fit();
    bytes.resize(BufferSize);
    Kinds[kind].Fill(bytes);
    PlantNearEnd(bytes, std::strcmp(Kinds[kind].Name, "zero_run") == 0 ? 0 : 0xFF);
    held = kind;
  }
  return bytes;
}

void Expect(benchmark::State& state, std::optional<std::int64_t> found) {
  if (found != static_cast<std::int64_t>(BufferSize) - 16)
    state.SkipWithError("the search did not find the planted signature at the end");
}

void Throughput(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(BufferSize));
}

// What the program calls: the fastest path this processor runs.
void Chosen(benchmark::State& state, int kind) {
  const Bytes& bytes = Buffer(kind);
  Expect(state, FindFirstPalette(bytes));
  for (auto _ : state) benchmark::DoNotOptimize(FindFirstPalette(bytes));
  Throughput(state);
}

void Search(benchmark::State& state, int kind, ScanPath path) {
  const Bytes& bytes = Buffer(kind);
  Expect(state, FindFirstPaletteBy(path, bytes));
  for (auto _ : state) benchmark::DoNotOptimize(FindFirstPaletteBy(path, bytes));
  Throughput(state);
}

void Reference(benchmark::State& state, int kind) {
  const Bytes& bytes = Buffer(kind);
  Expect(state, FindFirstPaletteReference(bytes));
  for (auto _ : state) benchmark::DoNotOptimize(FindFirstPaletteReference(bytes));
  Throughput(state);
}

void MemchrAbsent(benchmark::State& state, int kind) {
  const Bytes& bytes = Buffer(kind);
  if (std::memchr(bytes.data(), AbsentByte, bytes.size())) state.SkipWithError("the absent byte occurs");
  for (auto _ : state) benchmark::DoNotOptimize(std::memchr(bytes.data(), AbsentByte, bytes.size()));
  Throughput(state);
}

void MemmemEvery(benchmark::State& state, int kind) {
  const Bytes& bytes = Buffer(kind);
  for (auto _ : state) {
    const std::uint8_t* at = bytes.data();
    const std::uint8_t* end = bytes.data() + bytes.size();
    while (const void* hit =
               memmem(at, static_cast<std::size_t>(end - at), PaletteSignature.data(), PaletteSignature.size()))
      at = static_cast<const std::uint8_t*>(hit) + 1;
    benchmark::DoNotOptimize(at);
  }
  Throughput(state);
}

void Register() {
  for (int kind = 0; kind < static_cast<int>(std::size(Kinds)); ++kind) {
    const std::string prefix = std::string(Kinds[kind].Name) + "/";
    auto add = [&](const std::string& name, auto run) {
      benchmark::RegisterBenchmark((prefix + name).c_str(), run)->Unit(benchmark::kMillisecond)->MinTime(0.3);
    };
    add("FindFirstPalette", [kind](benchmark::State& s) { Chosen(s, kind); });
    for (const ScanPath path : SupportedScanPaths())
      add(std::string("path_") + ScanPathName(path), [kind, path](benchmark::State& s) { Search(s, kind, path); });
    add("memchr_absent", [kind](benchmark::State& s) { MemchrAbsent(s, kind); });
    add("memmem_every", [kind](benchmark::State& s) { MemmemEvery(s, kind); });
    add("byte_loop", [kind](benchmark::State& s) { Reference(s, kind); });
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Register();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
