// Every palette file reader on any bytes, under any name: no crash, no read outside the input
// (ASan), at most 256 colours, memory bounded by the input's size, the same answer twice, and
// a slot that is read writes and reads back identically in each format.

#include "fuzz/fuzz_support.h"
#include "palette_formats/palette_file.h"

#include <cstdlib>
#include <new>
#include <string>

namespace {

// Live bytes allocated through operator new while a read runs, and their peak.
bool Counting = false;
std::size_t Live = 0, Peak = 0;
constexpr std::size_t Header = 16;  // keeps the size in front of each block, alignment kept

void* Allocate(std::size_t size) {
  auto* block = static_cast<unsigned char*>(std::malloc(size + Header));
  if (!block) throw std::bad_alloc();
  *reinterpret_cast<std::size_t*>(block) = size;
  if (Counting) {
    Live += size;
    Peak = std::max(Peak, Live);
  }
  return block + Header;
}

void Release(void* p) {
  if (!p) return;
  auto* block = static_cast<unsigned char*>(p) - Header;
  const std::size_t size = *reinterpret_cast<std::size_t*>(block);
  if (Counting) Live -= std::min(Live, size);
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }

namespace swatchcraft::fuzz {
namespace {

constexpr const char* Names[] = {"a.pal", "a.gpl", "a.act", "a.ase",        "a.aco",
                                 "a.txt", "a.hex", "a.png", "a.psppalette", "a"};

// Room a reader may take: two PNG rows of up to 64 KiB + 16 bytes per input byte, and small change.
std::size_t AllowedBytes(std::size_t inputSize) { return 64 * inputSize + (1u << 20); }

void CheckColours(const FileColours& c) {
  FUZZ_CHECK(c.Colours.size() <= static_cast<std::size_t>(PaletteSize));
  FUZZ_CHECK(c.Total >= c.Colours.size());
  FUZZ_CHECK(c.Total == c.Colours.size() || c.Colours.size() == static_cast<std::size_t>(PaletteSize));
  if (!c.WholeEntries)
    for (const PaletteEntry e : c.Colours) FUZZ_CHECK((e >> 24) == 0);
}

}  // namespace
}  // namespace swatchcraft::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace swatchcraft;
  using namespace swatchcraft::fuzz;
  if (size == 0) return 0;
  const std::string name = Names[data[0] % (sizeof Names / sizeof Names[0])];
  const std::span<const std::uint8_t> bytes(data + 1, size - 1);

  Live = Peak = 0;
  Counting = true;
  const PaletteFileRead read = ReadPaletteFile(bytes, name);
  Counting = false;
  FUZZ_CHECK(Peak <= AllowedBytes(bytes.size()));

  const PaletteFileRead again = ReadPaletteFile(bytes, name);
  FUZZ_CHECK(again.Format == read.Format && again.Colours.Colours == read.Colours.Colours);
  FUZZ_CHECK(!read.Format || read.Refusals.empty());
  FUZZ_CHECK(!read.NoColours || (!read.Format && read.Colours.Total == 0));
  if (!read.Format) {
    FUZZ_CHECK(!ReadFailureText(name, read).empty());
    return 0;
  }
  CheckColours(read.Colours);
  FUZZ_CHECK(read.Colours.Total > 0);  // no colour, no palette

  Guarded<Palette> slot;
  FillMarkers(slot.Value);
  const Palette before = slot.Value;
  ApplyColours(read.Colours, slot.Value);
  FUZZ_CHECK(slot.Intact());
  for (std::size_t n = read.Colours.Colours.size(); n < slot.Value.size(); ++n) FUZZ_CHECK(slot.Value[n] == before[n]);

  // What was read writes and reads back in a format the first byte picks, recognised by its
  // content alone (one format per input keeps the runs fast).
  PaletteNames names;
  names[3] = std::string(reinterpret_cast<const char*>(bytes.data()), std::min<std::size_t>(bytes.size(), 40));
  {
    const FormatInfo& info = PaletteFormats()[data[0] / 10 % PaletteFormats().size()];
    const std::vector<std::uint8_t> written = WritePaletteFile(info.Format, slot.Value, names, name);
    FUZZ_CHECK(FormatByContent(written, "x") == info.Format);
    const PaletteFileRead back = ReadPaletteFile(written, "x");
    FUZZ_CHECK(back.Format == info.Format && back.Colours.Colours.size() == static_cast<std::size_t>(PaletteSize));
    for (std::size_t n = 0; n < slot.Value.size(); ++n)
      FUZZ_CHECK(back.Colours.Colours[n] == (slot.Value[n] & 0xFFFFFFu));
  }
  return 0;
}
